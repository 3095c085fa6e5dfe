#include "desktop/app_services.h"

#include "ui/kit/app_services.h"

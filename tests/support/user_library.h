// The program's own Bible and a Spanish one in the user's library, with the
// user's settings, reading state and notes file in a folder of the test's
// own; each Bible with its dictionaries and units table.
#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "core/files/paths.h"
#include "data_folder.h"
#include "fake_app_services.h"
#include "mini_bible.h"
#include "scoped_environment.h"
#include "temp_folder.h"
#include "ui/kit/qt_text.h"

namespace vl::test {

class UserLibrary {
 public:
  UserLibrary(const std::vector<MiniBook>& englishOld, const std::vector<MiniBook>& englishNew,
              const std::vector<MiniBook>& spanishOld, const std::vector<MiniBook>& spanishNew)
      : stateHome_("XDG_STATE_HOME", PathToQString(user_.Path().string())) {
    WriteMiniBible(own_, "", "English Edition ", englishOld, englishNew);
    WriteMiniBible(library_, "spanish", "Spanish Edition ", spanishOld, spanishNew);
    for (const std::string base : {"", "spanish/"}) {
      const TempFolder& folder = base.empty() ? own_ : library_;
      folder.Write(base + "words.dic", "Words\r\n");
      folder.Write(base + "names.dic", "Names\r\n");
      folder.Write(base + "units.rtf", "{\\rtf1\\ansi Cubit\\par}");
    }
    data_ = std::make_unique<DataFolder>(PathToQString(own_.Path().string()));
  }

  const DataFolder& Data() const { return *data_; }
  std::string NotesFile() const { return user_ / "data/notes.sqlite"; }
  std::string UserFile(const std::string& name) const { return user_ / name; }
  QString LibraryFolder() const { return PathToQString(library_.Path().string()); }
  QString SettingsFile() const { return PathToQString(user_ / "config/Versalume.ini"); }
  UserFiles Files() const { return {LibraryFolder(), SettingsFile(), PathToQString(NotesFile())}; }

 private:
  TempFolder own_{"versalume-own"};
  TempFolder library_{"versalume-library"};
  TempFolder user_{"versalume-user"};
  ScopedEnvironment stateHome_;
  std::unique_ptr<DataFolder> data_;
};

}  // namespace vl::test

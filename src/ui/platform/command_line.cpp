/*
 * Reads the command line by looking at argv[1] and at most the arguments after it. Help and
 * version text go to out, usage errors go to err, and either case returns an exit status. A Bible
 * chosen with --bible goes into options, and the return is then nullopt so the reader starts.
 */
#include "ui/platform/command_line.h"

#include <ostream>
#include <string_view>

#include "core/files/paths.h"
#include "core/session/catalogue_location.h"

namespace vl {
namespace {

// The exit status for any command line that cannot be understood.
constexpr int kUsageError = 2;

void PrintHelp(std::ostream& out) {
  // The installed data folder is worked out from the program's location each time help is printed.
  out << "Usage: versalume [--help | --version | --bible NAME]\n"
         "\n"
         "Versalume is a desktop Bible reader: choose a chapter from the lists, type a\n"
         "reference such as 'john 3:16', search the text for words, and look words and\n"
         "names up in its dictionaries.\n"
         "\n"
         "The Bible is read from the data folder that holds the catalogue bible.dat:\n"
         "the program's own folder first, then "
      << InstalledDataFolderFromProgram()
      << " from there.\n"
         "The reading position is kept in setting.bib beside a catalogue that lies beside\n"
         "the program in a folder you may write to, otherwise in your own state folder,\n"
         "$XDG_STATE_HOME/versalume (~/.local/state/versalume).\n"
         "Other Bibles are read from your library, $XDG_DATA_HOME/versalume/bibles\n"
         "(~/.local/share/versalume/bibles), and from the versalume folder of each folder\n"
         "in $XDG_DATA_DIRS; the Bibles menu lists them, and Bibles > Add a Bible imports\n"
         "an installed SWORD module into your library.\n"
         "\n"
         "\n"
         "  --bible NAME  open on this Bible of the Bibles menu: NAME is its folder's\n"
         "                name (web for ~/.local/share/versalume/bibles/web), its\n"
         "                edition title or its folder's path. Another copy of the\n"
         "                program may show another Bible at the same time (Bibles >\n"
         "                Open in New Window); both use the same notes file.\n"
         "  --help        show this help and exit\n"
         "  --version     show the version and exit\n";
}

int UnknownArgument(std::string_view wrong, std::ostream& err) {
  err << "versalume: unknown argument '" << wrong << "'\n"
      << "Try 'versalume --help'.\n";
  return kUsageError;
}

}  // namespace

std::optional<int> HandleCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                                     StartOptions& options) {
  // With no arguments, the reader starts with default options.
  if (argc <= 1) return std::nullopt;
  const std::string_view arg = argv[1];
  constexpr std::string_view kBibleEquals = "--bible=";
  // Takes exactly one name: "versalume --bible web extra" reports 'extra' as unknown.
  if (arg == "--bible") {
    if (argc < 3) {
      err << "versalume: --bible needs the name of a Bible\n"
          << "Try 'versalume --help'.\n";
      return kUsageError;
    }
    if (argc > 3) return UnknownArgument(argv[3], err);
    options.bible = argv[2];
    return std::nullopt;
  }
  // The "--bible=web" form; "--bible=" on its own stores an empty name as it is.
  if (arg.starts_with(kBibleEquals)) {
    if (argc > 2) return UnknownArgument(argv[2], err);
    options.bible = std::string(arg.substr(kBibleEquals.size()));
    return std::nullopt;
  }
  // --help and --version count only when they stand alone.
  if (argc == 2 && (arg == "--help" || arg == "-h")) {
    PrintHelp(out);
    return 0;
  }
  if (argc == 2 && arg == "--version") {
    out << "versalume " << VersionText() << "\n";
    return 0;
  }
  // Here argc is at least 3 whenever arg is --help, -h or --version, so argv[2] exists. "versalume
  // --help x" reports 'x'; any other first argument is reported itself.
  const std::string_view wrong = arg == "--help" || arg == "-h" || arg == "--version" ? std::string_view(argv[2]) : arg;
  return UnknownArgument(wrong, err);
}

}  // namespace vl

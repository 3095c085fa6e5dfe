// A notes store with 10,000 bookmarks, notes and highlights spread over the
// canon, as years of reading leave them, for the benchmarks.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/notes/notes_store.h"

namespace vl::bench {

inline constexpr int kNotesEntries = 10000;

inline std::filesystem::path NotesBenchFolder() {
  return std::filesystem::temp_directory_path() / ("versalume-notes-bench-" + std::to_string(::getpid()));
}

// Made once, in NotesBenchFolder(), with every verse of the chapter given
// highlighted as well, and closed: a window opens it as the user's own.
inline std::string FilledNotesFile(int book = 1, int chapter = 2, int verses = 25) {
  static const std::string path = [&] {
    std::filesystem::remove_all(NotesBenchFolder());
    const std::string file = (NotesBenchFolder() / "notes.sqlite").string();
    NotesStore made(file);
    made.AllOrNothing([&] {
      for (int i = 0; i < kNotesEntries; ++i) {
        // Each i its own verse: book, then chapter, then verse.
        const VerseKey key{1 + i % kCanonBooks, 1 + (i / kCanonBooks) % 40, 1 + i / (kCanonBooks * 40)};
        made.AddBookmark({VerseRange::Single(key), i % 5 == 0 ? "Folder " + std::to_string(i % 9) : "", ""});
        made.SaveNote({key, {key.book, key.chapter, key.verse + i % 3}},
                      "Note number " + std::to_string(i) + " on what the verse says and why it matters");
        made.SetHighlight({{key.book, key.chapter + 50, key.verse}}, 1 + i % kHighlightColours);
      }
      std::vector<VerseKey> shown;
      for (int v = 1; v <= verses; ++v) shown.push_back({book, chapter, v});
      made.SetHighlight(shown, 2);
    });
    return file;
  }();
  return path;
}

// The filled file, open.
inline NotesStore& FilledNotesStore(int book = 1, int chapter = 2, int verses = 25) {
  static NotesStore store(FilledNotesFile(book, chapter, verses));
  return store;
}

}  // namespace vl::bench

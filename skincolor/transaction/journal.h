// The journal of one publishing: a record that stands alone. It names its
// places by kind and title, never by a path, so that it holds in whatever
// folder it is found and by whatever path that folder is reached, and
// names nothing the outputs table does not allow; an id ties it to the
// names of its staged and set-aside files; every move says how the entry
// at its place was set aside and what that entry and the new file are
// (size, and a hash of the bytes the run held). Its body's length and
// checksum come first, so that a journal cut short, emptied or changed is
// told from a whole one by construction.
#pragma once

#include "driver/skin_files.h"

#include <cstdint>
#include <string>
#include <vector>

// A place, by kind and title:
//   'w' 's' 'b' 'x' 'i': the skin folder's message window, strip, batch
//                        file, XML fragment and icon bar;
//   'W' 'B' 'X' 'I':     the same outputs where a Corvane skin folder keeps
//                        them (Imagez, the folder itself, Color, Imagez);
//   'A' 'O':             that skin's Color/files.xml and files-original.xml
//                        (no title).
char placeKind(Output output, bool installed);
char activeColorsKind();
char originalColorsKind();
// The place's path in its folder, '/' between its parts; false for a kind
// or title that names none (a title an output cannot have).
bool placePath(char kind, const std::string& title, std::string& relative);

enum class SetAside : char {
    none = '-',   // nothing stood at the place
    rename = 'r', // the entry was renamed into the work folder
    copy = 'c',   // its bytes were copied there, the entry left until the new file replaced it
};

// What a file was: its size, and the hash of its bytes where the run held them.
struct FileMark {
    std::uint64_t size = 0;
    bool hashed = false;
    std::uint64_t hash = 0;
};

struct JournalMove {
    char kind;
    std::string title;
    SetAside how;
    FileMark earlier; // the entry set aside
    FileMark made;    // the new file, always hashed
};

struct Journal {
    std::string id;                   // 16 hexadecimal digits
    std::vector<std::string> folders; // Imagez or Color, made before the moves, in order
    std::vector<JournalMove> moves;
};

// A fresh id, not to be guessed from the time or the folder.
std::string newJournalId();

// The hash a FileMark keeps (and the journal's checksum). Each of its four
// lanes is a chain of multiplications, each waiting for the one before.
std::uint64_t bytesHash(const std::string& bytes);
FileMark markOf(const std::string& bytes);
// The marks of several strings, each what markOf gives it, two hashed side
// by side in little more time than one.
std::vector<FileMark> marksOf(const std::vector<const std::string*>& each);

// The work folder's names for one move.
std::string stagedName(const Journal& journal, size_t move);
std::string asideName(const Journal& journal, const JournalMove& move);
// The kind and title a set-aside name holds, for any id; false for a name
// that is not one.
bool parseAsideName(const std::string& name, char& kind, std::string& title);
bool isStagedName(const std::string& name);
// The longest name a run of the title `title` gives a file in the work
// folder: a set-aside name.
std::string longestAsideName(const std::string& title);

std::string journalText(const Journal& journal);

enum class JournalRead {
    whole,
    cutShort, // empty, or the start of a journal: a write a kill or a power cut cut short
    damaged,  // anything else: not this program's, or changed
    earlier,  // an earlier version's journal, which named its folders by path
};

// Whole only when every check holds: the header, the length, the checksum,
// every line, every place (see placePath), no place twice.
JournalRead parseJournal(const std::string& text, Journal& journal);

// The journal of one publishing, as text: what the run will make in its
// work folders and which moves it will make, kept in the work folder of the
// skin folder (the first side) so that the next run can undo or finish it.
// Every name in it is relative: a place to its folder, a staged file or an
// earlier entry set aside to its work folder; the second side, the Corvane
// skin folder, is named once by its absolute path.
#pragma once

#include <string>
#include <vector>

struct JournalMove {
    int side;          // 0: the skin folder, 1: the second folder
    std::string staged; // the new file, in that side's work folder
    std::string aside;  // where the earlier entry goes, in that side's work folder
    std::string place;  // in that side's folder, '/' between its parts
};

struct JournalFolder {
    int side;
    std::string path; // a folder the publishing makes, relative to that side's folder
};

struct Journal {
    std::string second; // the second folder, absolute; empty when there is none
    std::vector<JournalFolder> folders;
    std::vector<JournalMove> moves;
};

std::string journalText(const Journal& journal);

// False for a text this program did not write, or one cut short, or one
// whose names reach out of their folders.
bool parseJournal(const std::string& text, Journal& journal);

// True for the start of a journal's text, cut short where it was written.
bool journalCutShort(const std::string& text);

// The note in the second folder's work folder that names the skin folder
// whose journal covers it.
std::string pointerText(const std::string& firstFolder);
bool parsePointer(const std::string& text, std::string& firstFolder);

// Every name the program owns on disk, in a folder that a run changes. Both
// builds and every layer take them from here; no title can name any of
// them (each begins with a dot, or lies inside the work folder).
#pragma once

// The lock both builds take on its first byte (see FolderLock), made when
// missing and left there.
constexpr char lockFileName[] = ".skincolor-lock";
// The folder a dry run makes and removes at once on Windows, to learn
// whether the folder takes new entries.
constexpr char probeFolderName[] = ".skincolor-probe";
// The work folder: the new files wait there, the entries they replace are
// set aside there, and the journal of the skin being published lies there.
constexpr char workFolderName[] = ".skincolor-staging";

// In the work folder: the journal of a publishing under way, and the same
// file once the publishing is done ("committed": what is left is only to
// remove the entries set aside).
constexpr char journalName[] = "journal";
constexpr char committedName[] = "committed";
// A new file waits as "new-ID-N" (ID the journal's, N its move); the entry
// it replaces is set aside as "aside-ID-KIND-TITLE", which names its place
// (see journal.h), so that even a journal a power cut lost can be put back.
constexpr char stagedPrefix[] = "new-";
constexpr char asidePrefix[] = "aside-";

// What an earlier version of the program left in a work folder: its plan,
// and the note in a Corvane skin folder naming the skin folder whose
// journal covered it.
constexpr char earlierPlanName[] = "plan";
constexpr char earlierNoteName[] = "journal-elsewhere";

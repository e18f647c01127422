/*
 * Carries out the commands list, add and remove on a folder of shortcuts that is reached only
 * through the ShortcutFolder interface. The arguments are sorted into options and words, and the
 * first word picks the command. Both add and remove read the folder first and ask madeFor which
 * links are the tool's own, so that others are neither replaced nor removed. Before its first
 * write, add settles the words, their keys, clashes with foreign files and the presence of
 * Brelmo.exe. Results go to one stream and problems to the other, and the returned code tells bad
 * input from failure.
 */
#include "shortcut_keys/run_shortcut_keys.h"

#include "shortcut_keys/key_combination.h"
#include "shortcut_keys/shortcut_words.h"

#include <cctype>
#include <map>

namespace {

const char programName[] = "brelmo-keys";

void report(std::ostream& err, const std::string& message)
{
    err << programName << ": " << message << '\n';
}

// Used to compare file names without regard to case. In the default C locale only A to Z change.
std::string lower(const std::string& text)
{
    std::string out;
    for (char c : text)
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string quoted(const std::string& text)
{
    return "'" + text + "'";
}

bool isHelp(const std::string& argument)
{
    // The forms with a slash have to be listed here: only a leading '-' marks an option, so "/?"
    // would otherwise be taken for a command.
    for (const char* word : {"--help", "-h", "/?", "-?", "/help", "-help"}) {
        if (argument == word)
            return true;
    }
    return false;
}

// One word to make a shortcut for, with its key.
struct Wanted {
    // Points into the word table and is not owned. It is never null, as unknown words are not
    // added to the list.
    const ShortcutWord* word;
    std::uint16_t hotkey;
};

// The word a link in the folder is the tool's shortcut of: its name is the
// one the tool gives that word's shortcut (letter case aside, as Windows
// names files), it starts Brelmo.exe and hands it the word. Null for any
// other link, which the tool never touches.
const ShortcutWord* madeFor(const FoundShortcut& found)
{
    // The first word whose file name fits decides; a wrong target or argument then gives null
    // without trying further words. The argument is compared with letter case.
    for (const ShortcutWord& word : shortcutWords) {
        if (lower(found.fileName) == lower(shortcutFileName(word)))
            return lower(found.targetName) == lower(brelmoFileName) && found.arguments == word.word ? &word : nullptr;
    }
    return nullptr;
}

std::string pathOf(ShortcutFolder& folder, const std::string& fileName)
{
    return folder.folderPath() + "\\" + fileName;
}

// The words of `add` with their keys, or the problems of the arguments.
std::vector<Wanted> wantedShortcuts(const std::vector<std::string>& words, std::vector<std::string>& problems)
{
    // Goes on after a bad argument so that one run reports them all. The list then lacks the
    // rejected words, and add stops before using it to write.
    std::vector<Wanted> wanted;
    if (words.empty()) {
        for (const ShortcutWord& word : shortcutWords)
            wanted.push_back(Wanted{&word, ctrlShiftLetter(word.letter)});
        return wanted;
    }
    for (const std::string& argument : words) {
        const size_t equals = argument.find('=');
        // Without '=' the position is npos and the whole argument is the name. "away=Alt+Shift+A"
        // splits at 4 into "away" and "Alt+Shift+A".
        const std::string name = argument.substr(0, equals);
        const ShortcutWord* word = findShortcutWord(name);
        if (word == nullptr) {
            problems.push_back(quoted(name) + ": not a word of Brelmo (brelmo-keys list shows them)");
            continue;
        }
        bool twice = false;
        // Words are compared by address, here and against the results of madeFor, so
        // findShortcutWord has to return entries of the shared table, not copies.
        for (const Wanted& earlier : wanted)
            twice = twice || earlier.word == word;
        if (twice) {
            problems.push_back(quoted(name) + ": named twice");
            continue;
        }
        std::uint16_t hotkey = ctrlShiftLetter(word->letter);
        if (equals != std::string::npos) {
            const KeyCombination key = parseKeyCombination(argument.substr(equals + 1));
            if (!key.valid) {
                problems.push_back(name + ": " + key.problem);
                continue;
            }
            hotkey = key.hotkey;
        }
        wanted.push_back(Wanted{word, hotkey});
    }
    return wanted;
}

// A key given to two shortcuts: among those to make, and those of other
// words already there, which stay.
void checkKeysOnce(const std::vector<Wanted>& wanted, const std::vector<FoundShortcut>& found,
                   std::vector<std::string>& problems)
{
    // Keyed by the whole hot key, modifiers included: Ctrl+Shift+A (0x0341) and Alt+Shift+A
    // (0x0541) do not clash. The first owner stays, so a third claim on a key is reported against
    // the first.
    std::map<std::uint16_t, std::string> owners;
    auto claim = [&](std::uint16_t hotkey, const std::string& owner) {
        const auto taken = owners.find(hotkey);
        if (taken == owners.end())
            owners[hotkey] = owner;
        else
            problems.push_back(keyCombinationText(hotkey) + ": given to both " + taken->second + " and " + owner);
    };
    for (const Wanted& want : wanted)
        claim(want.hotkey, quoted(want.word->word));
    for (const FoundShortcut& link : found) {
        const ShortcutWord* word = madeFor(link);
        bool replaced = false;
        // A link about to be replaced loses its old key, so it makes no claim. Otherwise repeating
        // the same add would clash with its own earlier result.
        for (const Wanted& want : wanted)
            replaced = replaced || want.word == word;
        // Zero means the link has no key; without this test two such links would seem to share
        // one.
        if (word != nullptr && !replaced && link.hotkey != 0)
            claim(link.hotkey, quoted(word->word) + " (its shortcut is there already)");
    }
}

int add(const std::vector<std::string>& words, bool dryRun, ShortcutFolder& folder, std::ostream& out,
        std::ostream& err)
{
    std::vector<std::string> problems;
    const std::vector<Wanted> wanted = wantedShortcuts(words, problems);
    std::vector<FoundShortcut> found;
    std::string error;
    // The folder is read only when the arguments are good. After bad ones, found stays empty and
    // checkKeysOnce still compares the requested keys with each other.
    if (problems.empty() && !folder.read(found, error)) {
        report(err, quoted(folder.folderPath()) + ": cannot be read (" + error + ")");
        return keysFailed;
    }
    checkKeysOnce(wanted, found, problems);
    for (const std::string& problem : problems)
        report(err, problem);
    if (!problems.empty())
        return keysBadInput;

    // These checks gather all their failures before returning, and a dry run goes through them
    // too, so it fails where the real run would.
    int code = keysDone;
    for (const Wanted& want : wanted) {
        for (const FoundShortcut& link : found) {
            // The name is the one add would write to, but madeFor does not own it: writing would
            // overwrite somebody else's file.
            if (lower(link.fileName) == lower(shortcutFileName(*want.word)) && madeFor(link) == nullptr) {
                report(err, quoted(pathOf(folder, link.fileName)) +
                                ": is not a shortcut brelmo-keys made; rename it or move it away first");
                code = keysFailed;
            }
        }
    }
    if (!folder.brelmoExists()) {
        report(err, quoted(folder.brelmoPath()) + ": not found; keep brelmo-keys.exe beside Brelmo.exe");
        code = keysFailed;
    }
    if (code != keysDone)
        return code;

    out << "Shortcuts in " << quoted(folder.folderPath()) << ":\n";
    for (const Wanted& want : wanted) {
        const std::string fileName = shortcutFileName(*want.word);
        bool there = false;
        for (const FoundShortcut& link : found)
            there = there || madeFor(link) == want.word;
        const std::string line = fileName + ": " + keyCombinationText(want.hotkey) + " " + want.word->does;
        if (dryRun) {
            out << "  would " << (there ? "replace " : "make ") << line << '\n';
            continue;
        }
        const NewShortcut shortcut{fileName, want.word->word, shortcutDescription(*want.word), want.hotkey};
        // Stops at the first failure; shortcuts written before it stay in place.
        if (!folder.write(shortcut, error)) {
            report(err, quoted(pathOf(folder, fileName)) + ": could not be written (" + error + ")");
            return keysFailed;
        }
        out << (there ? "  replaced " : "  made ") << line << '\n';
    }
    return keysDone;
}

int remove(bool dryRun, ShortcutFolder& folder, std::ostream& out, std::ostream& err)
{
    std::vector<FoundShortcut> found;
    std::string error;
    if (!folder.read(found, error)) {
        report(err, quoted(folder.folderPath()) + ": cannot be read (" + error + ")");
        return keysFailed;
    }
    // Even with nothing to remove, a folder left behind empty is cleared away, except in a dry
    // run.
    if (found.empty()) {
        out << "no shortcuts of brelmo-keys in " << quoted(folder.folderPath()) << '\n';
        if (!dryRun)
            folder.removeFolderIfEmpty();
        return keysDone;
    }
    out << "Shortcuts in " << quoted(folder.folderPath()) << ":\n";
    int code = keysDone;
    // Unlike add, this carries on after a failure, so one stubborn link does not keep the others;
    // the code remembers it.
    for (const FoundShortcut& link : found) {
        if (madeFor(link) == nullptr)
            out << "  left " << link.fileName << ", which brelmo-keys did not make\n";
        else if (dryRun)
            out << "  would remove " << link.fileName << '\n';
        else if (folder.remove(link.fileName, error))
            out << "  removed " << link.fileName << '\n';
        else {
            report(err, quoted(pathOf(folder, link.fileName)) + ": could not be removed (" + error + ")");
            code = keysFailed;
        }
    }
    // Has to follow the loop, since the folder can only be empty once its links are gone.
    if (!dryRun)
        folder.removeFolderIfEmpty();
    return code;
}

std::string listText()
{
    std::string text = "Brelmo's words, the shortcut key brelmo-keys add gives each, and what it does:\n";
    for (const ShortcutWord& word : shortcutWords) {
        std::string line = std::string("  ") + word.word;
        // Pads to fixed columns, but would also cut: a word of up to 12 letters fits after the two
        // blanks with a blank to spare. "Ctrl+Shift+A" then ends at 27 of the 29.
        line.resize(15, ' ');
        line += keyCombinationText(ctrlShiftLetter(word.letter));
        line.resize(29, ' ');
        text += line + word.does + '\n';
    }
    return text;
}

} // namespace

std::string shortcutKeysUsage()
{
    // The key rules told here are those parseKeyCombination enforces; change both together.
    return "usage: brelmo-keys list | add [WORD[=KEYS]]... | remove [-n]\n"
           "Makes shortcuts with keys to Brelmo.exe, which lies beside it, in the Start Menu\n"
           "(Programs, \"" + std::string(shortcutFolderName) + "\"), where Windows honours their keys.\n"
           "  list           the words, the key each gets and what it does\n"
           "  add            a shortcut for every word, each with its key from the list\n"
           "  add away top   shortcuts for these words only\n"
           "  add away=Alt+Shift+A\n"
           "                 a key of your own: Ctrl or Alt (not both), maybe Shift, and a\n"
           "                 letter, a digit or F1 to F11\n"
           "  remove         removes the shortcuts brelmo-keys made, and nothing else\n"
           "  -n, --dry-run  says what add or remove would do, and does nothing\n";
}

int runShortcutKeys(const std::vector<std::string>& arguments, ShortcutFolder& folder, std::ostream& out,
                    std::ostream& err)
{
    bool dryRun = false;
    std::vector<std::string> words;
    // Options may stand anywhere, and the first help word or unknown option ends the run at once.
    // A lone "-" counts as a word.
    for (const std::string& argument : arguments) {
        if (isHelp(argument)) {
            out << shortcutKeysUsage();
            return keysDone;
        }
        if (argument == "-n" || argument == "--dry-run")
            dryRun = true;
        else if (argument.size() > 1 && argument[0] == '-') {
            report(err, quoted(argument) + ": unknown option (see --help)");
            return keysBadInput;
        } else
            words.push_back(argument);
    }
    if (words.empty()) {
        err << shortcutKeysUsage();
        return keysBadInput;
    }
    // A copy, not a reference, because the erase below shifts the remaining words.
    const std::string command = words.front();
    words.erase(words.begin());
    if (command == "add")
        return add(words, dryRun, folder, out, err);
    // Checked after add, which alone takes words. An unknown command skips this and gets its own
    // message at the end.
    if ((command == "list" || command == "remove") && !words.empty()) {
        report(err, quoted(words.front()) + ": " + command + " takes no words");
        return keysBadInput;
    }
    if (command == "list") {
        out << listText();
        return keysDone;
    }
    if (command == "remove")
        return remove(dryRun, folder, out, err);
    report(err, quoted(command) + ": unknown command; give list, add or remove (see --help)");
    return keysBadInput;
}

// A skin folder with its templates beside a Corvane skin folder with its own
// colors, the program run on them, and the whole tree of files kept and
// put back, for the transaction's tests.
#pragma once

#include "cli/run_cli.h"
#include "driver/make_skin.h"
#include "driver/skin_files.h"
#include "platform/disk_names.h"
#include "platform/folder_path.h"
#include "support/temp_folder.h"
#include "support/templates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>

// Every file under a folder, by its path relative to it ("dir/" for a
// folder), with its bytes.
typedef std::map<std::string, std::string> Tree;

inline Tree treeOf(const std::string& folder)
{
    Tree tree;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string relative = std::filesystem::relative(entry.path(), folder).generic_string();
        if (entry.is_symlink())
            tree[relative] = "-> " + std::filesystem::read_symlink(entry.path()).string();
        else if (entry.is_directory())
            tree[relative + "/"] = "";
        else if (relative.find(lockFileName) == std::string::npos)
            tree[relative] = readFile(entry.path().string());
    }
    return tree;
}

inline void putTree(const std::string& folder, const Tree& tree)
{
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const auto& entry : tree) {
        const std::string path = pathInFolder(folder, entry.first);
        if (entry.first.back() == '/')
            std::filesystem::create_directories(path);
        else
            writeFile(path, entry.second);
    }
}

class SkinFolders : public ::testing::Test {
protected:
    TempFolder root;
    std::string skin = root.file("skin");
    std::string corvane = root.file("corvane");
    std::string base = messageBaseTemplate(5);
    std::string icons = iconsTemplate(6);
    const std::string ownColors = "<bitmap name=\"window\" file=\"Imagez/own.bmp\"/>\r\n";
    std::string out, err;

    int run(FileSystem& fs, const std::vector<std::string>& arguments)
    {
        const std::string none;
        TextSource in(none);
        TextOutput outText, errText;
        const int code = runCli(fs, arguments, in, outText, errText);
        out = outText.text;
        err = errText.text;
        return code;
    }
    int run(const std::vector<std::string>& arguments) { return run(systemFileSystem(), arguments); }

    // Both folders afresh: the templates, and a Corvane skin with its own
    // colors.
    void freshFolders()
    {
        std::filesystem::remove_all(skin);
        std::filesystem::remove_all(corvane);
        std::filesystem::create_directories(skin);
        std::filesystem::create_directories(pathInFolder(corvane, "Color"));
        writeFile(pathInFolder(skin, "message-base.bmp"), base);
        writeFile(pathInFolder(skin, "icons.bmp"), icons);
        writeFile(pathInFolder(corvane, "Color/files.xml"), ownColors);
    }

    // A skin made in memory from the templates.
    SkinFiles made(const SkinRequest& request) const
    {
        const SkinTemplates templates = takeTemplates(base.data(), base.size(), icons.data(), icons.size());
        return makeSkin(templates, request);
    }
    // The skin "Alpha" in the colors of `shift`.
    SkinFiles alpha(int shift) const { return made(SkinRequest{"Alpha", Rgb{10 + shift, 20, 30}, Rgb{200, 100 + shift, 7}}); }
    static std::vector<std::string> alphaArguments(int shift)
    {
        return {"--fore", std::to_string(10 + shift) + ",20,30", "--back", "200," + std::to_string(100 + shift) + ",7",
                "--title", "Alpha"};
    }
    // Alpha's run: into the skin folder, or installed (and activated).
    std::vector<std::string> alphaRun(int shift, bool install, bool activate) const
    {
        std::vector<std::string> words = alphaArguments(shift);
        words.insert(words.end(), {"--skin", skin});
        if (install)
            words.insert(words.end(), {"--install", corvane});
        if (activate)
            words.push_back("--activate");
        return words;
    }
    // Another skin's run on the same folder, which first settles what an
    // interrupted run left there.
    std::vector<std::string> otherRun(bool install) const
    {
        std::vector<std::string> words{"--fore", "1,2,3", "--back", "4,5,6", "--title", "Other", "--skin", skin};
        if (install)
            words.insert(words.end(), {"--install", corvane});
        return words;
    }

    // A skin's files where a run put them, with the output each holds: in
    // the skin folder, or in the Corvane skin folder's places when installed.
    std::vector<std::pair<std::string, Output>> filesOf(const std::string& title, bool installed) const
    {
        if (!installed)
            return {{pathInFolder(skin, messageWindowName(title)), Output::messageWindow},
                    {pathInFolder(skin, iconBarName(title)), Output::iconBar},
                    {pathInFolder(skin, xmlFileName(title)), Output::xmlFragment},
                    {pathInFolder(skin, batchFileName(title)), Output::batchFile}};
        return {{pathInFolder(corvane, "Imagez/" + messageWindowName(title)), Output::messageWindow},
                {pathInFolder(corvane, "Imagez/" + iconBarName(title)), Output::iconBar},
                {pathInFolder(corvane, "Color/" + xmlFileName(title)), Output::xmlFragment},
                {pathInFolder(corvane, batchFileName(title)), Output::batchFile}};
    }
    // Which side the skin `title` is on: "old", "new", "none" (no file at
    // all), or what is wrong. A file both skins have alike tells nothing.
    std::string sideOf(const std::string& title, bool installed, const SkinFiles& oldSkin, const SkinFiles& newSkin,
                       bool oldExists = true) const
    {
        std::string side;
        for (const auto& file : filesOf(title, installed)) {
            const bool exists = fileExists(file.first);
            const std::string bytes = exists ? readFile(file.first) : std::string();
            std::string here;
            if (!exists)
                here = "none";
            else if (bytes == skinFile(newSkin, file.second) && (!oldExists || bytes != skinFile(oldSkin, file.second)))
                here = "new";
            else if (oldExists && bytes == skinFile(oldSkin, file.second))
                here = skinFile(oldSkin, file.second) == skinFile(newSkin, file.second) ? side : "old";
            else
                return "neither: " + file.first;
            if (here.empty())
                continue;
            if (side.empty())
                side = here;
            else if (side != here)
                return "mixed: " + file.first + " is " + here + ", an earlier file " + side;
        }
        return side.empty() ? "new" : side;
    }
    std::string alphaSide(bool installed, const SkinFiles& oldSkin, const SkinFiles& newSkin, bool oldExists) const
    {
        return sideOf("Alpha", installed, oldSkin, newSkin, oldExists);
    }
};

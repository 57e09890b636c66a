// Where the export may write, checked before any work, and the temporary files it writes under:
// each refusal names the path and touches nothing; a replaced file keeps its permissions; a name
// as long as the file system takes still gets a temporary name; a killed export's leftovers go.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "case_table.h"
#include "export/destination.h"
#include "export/ffmpeg_call.h"
#include "export/temporary_file.h"

namespace show {

namespace fs = std::filesystem;

namespace {

// A temporary folder per process, emptied on creation so leftovers of a run with the same process
// id cannot spoil the listing, and removed with everything in it when the test ends.
class Folder {
public:
    Folder() : path_(fs::temp_directory_path() / ("destination_test_" + std::to_string(getpid()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~Folder() {
        // Owner rights are added back to the folder before it is removed with all its contents.
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(path_);
    }
    // Joins a name under the folder; with an empty name the result ends in a separator, which the
    // tests use as a prefix.
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    // Every entry's name, for "nothing touched".
    std::string listing() const {
        std::string all;
        for (const auto& entry : fs::directory_iterator(path_)) {
            all += entry.path().filename().string() + " ";
        }
        return all;
    }

private:
    fs::path path_;
};

void write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// Turns checkDestination's answer into text, "accepted" or the error's exit status and message, so
// one table row compares both.
std::string refusal(const std::string& path) {
    try {
        checkDestination(path);
        return "accepted";
    } catch (const ExportError& e) {
        return std::to_string(e.exitStatus()) + " " + e.what();
    }
}

TEST(ExportDestination, WhatCannotBeWrittenIsRefusedBeforeAnyWorkAndNothingIsTouched) {
    Folder folder;
    // Each entry trips one refusal: a folder where the video goes, a folder where its captions
    // would go, a pipe and a dangling link; kept.mp4 and kept.vtt are existing files that must
    // survive.
    fs::create_directories(folder / "dir.mp4");
    fs::create_directories(folder / "captions");
    fs::create_directories(folder / "captions.vtt");
    mkfifo((folder / "pipe.mp4").c_str(), 0600);
    fs::create_symlink(folder / "nowhere.mp4", folder / "broken.mp4");
    write(folder / "kept.mp4", "old video");
    write(folder / "kept.vtt", "old captions");
    // A name plus ".mp4" of 255 bytes is the longest accepted; one byte more is refused.
    const std::string longest(255 - 4, 'n');
    const std::string tooLong(256 - 4, 'n');
    const std::string f = folder / "";
    // The captions.mp4 row is refused for captions.vtt, the captions file named after the video;
    // the row with an escape byte expects it shown escaped as text in the message.
    const struct {
        std::string path;
        std::string expected;
    } rows[] = {
        {f + "dir.mp4", "2 cannot export to " + f + "dir.mp4: it is a folder"},
        {f + "dir.mp4/", "2 cannot export to " + f + "dir.mp4/: it names a folder"},
        {f + "new/", "2 cannot export to " + f + "new/: it names a folder"},
        {f + "captions.mp4", "2 cannot export to " + f + "captions.vtt: it is a folder"},
        {"/dev/null",
         "2 cannot export to /dev/null: it is not a regular file (a device, a pipe or a socket)"},
        {f + "pipe.mp4", "2 cannot export to " + f +
                             "pipe.mp4: it is not a regular file (a device, a pipe or a socket)"},
        {f + "broken.mp4", "2 cannot export to " + f + "broken.mp4: it is a link to nothing"},
        {f + "missing/show.mp4",
         "2 cannot export to " + f + "missing/show.mp4: its folder does not exist"},
        {f + "show.vtt",
         "2 cannot export to " + f + "show.vtt: the video's name must not end in .vtt"},
        {f + tooLong + ".mp4", "2 cannot export to " + f + tooLong +
                                   ".mp4: the name is longer than the file system takes (255 "
                                   "bytes)"},
        {f + "\x1b[2J.mp4/", "2 cannot export to " + f + "\\x1b[2J.mp4/: it names a folder"},
        {f + longest + ".mp4", "accepted"},
        {f + "kept.mp4", "accepted"},
    };
    // Taken before the checks and compared after, so any check that created or removed an entry
    // fails the test; kept.vtt's text is then read back unchanged.
    const std::string before = folder.listing();
    checkTable(
        rows, [](const auto& row) { return row.path; },
        [](const auto& row) { return refusal(row.path); });
    EXPECT_EQ(before, folder.listing());
    std::ifstream kept(folder / "kept.vtt");
    EXPECT_EQ("old captions", std::string(std::istreambuf_iterator<char>(kept), {}));
}

TEST(ExportDestination, AFolderThatCannotBeWrittenIsRefused) {
    // Permission bits do not stop root, so the refusal could not be seen.
    if (geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
    Folder folder;
    fs::create_directories(folder / "locked");
    // Read and search but no write, so the check must find that the folder cannot take a new file.
    fs::permissions(folder / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(
        "2 cannot export to " + (folder / "locked/show.mp4") + ": its folder cannot be written",
        refusal(folder / "locked/show.mp4"));
    fs::permissions(folder / "locked", fs::perms::owner_all);
}

// A link to a regular file stands for that file: it is replaced and the link kept.
TEST(ExportDestination, ALinkIsFollowedToTheFileItNames) {
    Folder folder;
    write(folder / "real.mp4", "old");
    fs::create_symlink(folder / "real.mp4", folder / "link.mp4");
    // The video path is the link's target resolved, while the captions stay named after the link,
    // beside it.
    const Destination destination = checkDestination(folder / "link.mp4");
    EXPECT_EQ(fs::canonical(folder / "real.mp4").string(), destination.video);
    EXPECT_EQ(folder / "link.vtt", destination.captions);
}

TEST(ExportTemporaryFile, ReplacingAFileKeepsItsPermissionsAndLeavingItRemovesThePart) {
    Folder folder;
    write(folder / "private.mp4", "old");
    chmod((folder / "private.mp4").c_str(), 0600);
    {
        // Destroyed without putInPlace; its name starts with a dot, the final name and this
        // process's id, and the listing afterwards shows no part left.
        TemporaryFile abandoned(folder / "private.mp4");
        EXPECT_EQ(0, abandoned.path().rfind(folder / ".private.mp4." + std::to_string(getpid()), 0))
            << abandoned.path();
    }
    EXPECT_EQ("private.mp4 ", folder.listing());
    TemporaryFile part(folder / "private.mp4");
    write(part.path(), "new");
    // Replacing private.mp4 must keep its 0600 mode and leave no temporary file behind.
    part.putInPlace();
    struct stat info {};
    ASSERT_EQ(0, stat((folder / "private.mp4").c_str(), &info));
    EXPECT_EQ(0600u, info.st_mode & 07777);
    EXPECT_EQ("private.mp4 ", folder.listing());
}

// The final name is cut for the temporary one, at a character's start.
TEST(ExportTemporaryFile, ANameAsLongAsTheFileSystemTakesGetsATemporaryNameThatFits) {
    Folder folder;
    // 233 + 2 + 16 + 4 bytes make 255. The expected temporary name keeps only the 233 x's: the
    // two-byte character is dropped whole rather than split, then the process id and ".part"
    // follow.
    const std::string longest = std::string(233, 'x') + "\xc3\xa9" + std::string(16, 'y') + ".mp4";
    ASSERT_EQ(255u, longest.size());
    TemporaryFile part(folder / longest);
    const std::string name = fs::path(part.path()).filename().string();
    EXPECT_LE(name.size(), 255u);
    EXPECT_EQ("." + std::string(233, 'x') + "." + std::to_string(getpid()) + ".part", name);
    write(part.path(), "new");
    part.putInPlace();
    EXPECT_EQ(longest + " ", folder.listing());
}

// Leftovers of a killed export (a process that is gone) are removed; those of an export that is
// still running, and files of other names, are kept.
TEST(ExportTemporaryFile, AKilledExportsLeftoversAreRemovedWhenTheNextStarts) {
    Folder folder;
    const pid_t gone = 999999;  // above the kernel's largest process number
    const std::string running = std::to_string(getpid());
    // Of these, the two parts of show.mp4 under the dead process id are expected to go; the
    // running process's part, another video's part and a part whose id is not a number are kept.
    for (const std::string& name :
         {".show.mp4." + std::to_string(gone) + ".part",
          ".show.mp4." + std::to_string(gone) + "-2.part", ".show.mp4." + running + ".part",
          ".other.mp4." + std::to_string(gone) + ".part",
          std::string(".show.mp4.notanumber.part")}) {
        write(folder / name, "x");
    }
    // Given the final path, not the folder, so only that name's parts are considered.
    removeStaleParts(folder / "show.mp4");
    EXPECT_EQ(std::set<std::string>({".show.mp4." + running + ".part",
                                     ".other.mp4." + std::to_string(gone) + ".part",
                                     ".show.mp4.notanumber.part"}),
              [&] {
                  std::set<std::string> names;
                  for (const auto& entry : fs::directory_iterator(folder / ""))
                      names.insert(entry.path().filename().string());
                  return names;
              }());
}

}  // namespace

}  // namespace show

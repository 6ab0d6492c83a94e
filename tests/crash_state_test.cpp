// What a power cut can leave of a run, as the checkers of crash consistency
// model it: the calls of a real run of the built tool, recorded under
// strace, and from them every state that the disk could hold after a cut at
// any call. A write lasts once its file is synced, in any subset of its
// sectors before that; a name made or removed lasts once its folder is
// synced. The next run's look at the journal then runs here, in this
// process, over each state: the file must be wholly as it was or wholly as
// the run would have left it, the kept original whole wherever the file
// differs from it, no journal left, and a write cut off told. The same
// states without the journal show that the file is torn then.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "demo_database.h"
#include "e2e_fixture.h"
#include "files.h"
#include "oracle.h"
#include "output.h"
#include "rewrite.h"
#include "tool_process.h"

namespace {

constexpr char kFile[] = "MONSTERS.DBS";
constexpr char kKept[] = "MONSTERS.DBS.orig";
constexpr char kJournal[] = "MONSTERS.DBS.journal";

// One call of the run that touches the folder's files, as the model needs it.
struct Call {
    enum Kind { kCreate, kWrite, kTruncate, kSyncFile, kSyncFolder, kLink, kUnlink, kRename } kind;
    std::string name;
    std::string other;  // with kLink and kRename, the new name
    size_t offset = 0;
    size_t length = 0;
};

// Whether the file holds exactly these bytes, read a part at a time:
// thousands of states are read here.
bool holds(const std::string& path, const Bytes& expected) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (in == nullptr) return false;
    unsigned char part[65536];
    size_t at = 0;
    bool same = true;
    for (size_t got; same && (got = std::fread(part, 1, sizeof part, in)) > 0; at += got)
        same = at + got <= expected.size() && std::memcmp(part, expected.data() + at, got) == 0;
    std::fclose(in);
    return same && at == expected.size();
}

std::string baseName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// One line of strace -f -y: "PID name(args) = result<path>", where the
// first argument may be a descriptor "3</path>" and names come quoted.
struct TracedCall {
    std::string name, args, result, resultPath, path;
    int descriptor = -1;
    std::vector<std::string> names;
};

bool parse(const std::string& text, TracedCall& call) {
    size_t open = text.find('(');
    size_t equals = text.rfind(" = ");  // after the padding that lines results up
    size_t close = equals == std::string::npos ? equals : text.find_last_not_of(' ', equals);
    size_t afterPid = text.find(' ');
    if (open == std::string::npos || close == std::string::npos || text[close] != ')' || close < open ||
        afterPid > open)
        return false;
    size_t nameFrom = text.find_first_not_of(' ', afterPid);
    call.name = text.substr(nameFrom, open - nameFrom);
    call.args = text.substr(open + 1, close - open - 1);
    size_t from = equals + 3;
    size_t resultEnd = text.find_first_of("< ", from);
    call.result = text.substr(from, resultEnd == std::string::npos ? std::string::npos : resultEnd - from);
    call.resultPath.clear();
    if (resultEnd != std::string::npos && text[resultEnd] == '<')
        call.resultPath = text.substr(resultEnd + 1, text.find('>', resultEnd) - resultEnd - 1);
    size_t digits = call.args.find_first_not_of("0123456789");
    bool hasFd = digits > 0 && digits != std::string::npos && call.args[digits] == '<';
    call.descriptor = hasFd ? std::stoi(call.args.substr(0, digits)) : -1;
    call.path = hasFd ? call.args.substr(digits + 1, call.args.find('>', digits) - digits - 1) : "";
    call.names.clear();
    for (size_t from = call.args.find('"'); from != std::string::npos;) {
        size_t to = call.args.find('"', from + 1);
        if (to == std::string::npos) break;
        call.names.push_back(call.args.substr(from + 1, to - from - 1));
        from = call.args.find('"', to + 1);
    }
    return !call.result.empty() && call.result[0] != '-';
}

// The calls of the trace, in order, that succeeded and touch names in folder.
std::vector<Call> callsOf(const std::string& trace, const std::string& folder) {
    std::vector<Call> calls;
    std::map<int, size_t> positions;
    std::ifstream in(trace);
    TracedCall traced;
    for (std::string text; std::getline(in, text);) {
        if (!parse(text, traced)) continue;
        const std::string &name = traced.name, &args = traced.args, &result = traced.result;
        const std::string &resultPath = traced.resultPath, &path = traced.path;
        const std::vector<std::string>& names = traced.names;
        int descriptor = traced.descriptor;
        bool inFolder = path.rfind(folder + "/", 0) == 0;
        if (name == "openat" && args.find("O_CREAT") != std::string::npos &&
            resultPath.rfind(folder + "/", 0) == 0) {
            positions[std::stoi(result)] = 0;
            calls.push_back({Call::kCreate, baseName(resultPath), "", 0, 0});
        } else if (name == "openat") {
            positions[std::stoi(result)] = 0;
        } else if (name == "lseek" && inFolder) {
            positions[descriptor] = std::stoul(args.substr(args.find(", ") + 2));
        } else if (name == "write" && inFolder) {
            size_t written = std::stoul(result);
            calls.push_back({Call::kWrite, baseName(path), "", positions[descriptor], written});
            positions[descriptor] += written;
        } else if (name == "ftruncate" && inFolder) {
            calls.push_back(
                {Call::kTruncate, baseName(path), "", std::stoul(args.substr(args.find(", ") + 2)), 0});
        } else if ((name == "fsync" || name == "fdatasync") && path == folder) {
            calls.push_back({Call::kSyncFolder, "", "", 0, 0});
        } else if ((name == "fsync" || name == "fdatasync") && inFolder) {
            calls.push_back({Call::kSyncFile, baseName(path), "", 0, 0});
        } else if ((name == "link" || name == "linkat") && names.size() == 2) {
            calls.push_back({Call::kLink, names[0], names[1], 0, 0});
        } else if ((name == "rename" || name == "renameat2") && names.size() == 2) {
            calls.push_back({Call::kRename, names[0], names[1], 0, 0});
        } else if ((name == "unlink" || name == "unlinkat") && names.size() == 1) {
            calls.push_back({Call::kUnlink, names[0], "", 0, 0});
        }
    }
    return calls;
}

// A piece of a write that a power cut keeps or loses whole.
struct Piece {
    int file;
    size_t offset;
    Bytes bytes;
    bool truncates;  // a length set, not bytes
};

// The folder as the disk may hold it: names to files, and files' bytes.
struct Disk {
    std::map<std::string, int> names;
    std::vector<Bytes> files;
};

struct Model {
    Disk lasting;                             // what is on the disk for sure
    std::map<std::string, int> made;          // the names as the run has made them
    std::vector<std::vector<Piece>> pending;  // each file's writes since its sync
};

void applyPiece(Bytes& bytes, const Piece& piece) {
    if (piece.truncates) {
        bytes.resize(piece.offset);
        return;
    }
    if (bytes.size() < piece.offset + piece.bytes.size()) bytes.resize(piece.offset + piece.bytes.size());
    std::copy(piece.bytes.begin(), piece.bytes.end(), bytes.begin() + static_cast<long>(piece.offset));
}

// The writes split where a cut may fall: 512-byte sectors in the file, whose
// every page holds values, and 4096-byte pages elsewhere.
std::vector<Piece> piecesOf(const Piece& write, bool sectors) {
    if (write.truncates) return {write};
    size_t unit = sectors ? 512 : 4096;
    std::vector<Piece> pieces;
    for (size_t at = 0; at < write.bytes.size(); at += unit) {
        size_t end = std::min(at + unit, write.bytes.size());
        pieces.push_back(
            {write.file, write.offset + at,
             Bytes(write.bytes.begin() + static_cast<long>(at), write.bytes.begin() + static_cast<long>(end)),
             false});
    }
    return pieces;
}

// Which of n pieces a cut keeps: each alone, all but each, every prefix
// and every suffix, none and all. No random subsets, so that a failure can
// be run again.
std::vector<std::vector<bool>> subsetsOf(size_t n) {
    std::vector<std::vector<bool>> subsets;
    subsets.push_back(std::vector<bool>(n, false));
    subsets.push_back(std::vector<bool>(n, true));
    for (size_t i = 0; i < n; ++i) {
        std::vector<bool> alone(n, false), allBut(n, true), prefix(n, false), suffix(n, false);
        alone[i] = true;
        allBut[i] = false;
        for (size_t j = 0; j <= i; ++j) prefix[j] = true;
        for (size_t j = i; j < n; ++j) suffix[j] = true;
        subsets.push_back(alone);
        subsets.push_back(allBut);
        subsets.push_back(prefix);
        subsets.push_back(suffix);
    }
    return subsets;
}

// Hands visit every state a cut could leave, after each prefix of the calls.
template <typename Visit>
void crashStates(const Disk& start, const std::vector<Call>& calls,
                 const std::map<std::string, Bytes>& written, Visit visit) {
    Model model{start, start.names, std::vector<std::vector<Piece>>(start.files.size())};
    auto snapshot = [&]() {
        for (bool namesMade : {false, true}) {
            Disk base = model.lasting;
            if (namesMade) base.names = model.made;
            visit(base);
            for (size_t file = 0; file < model.pending.size(); ++file) {
                std::vector<Piece> pieces;
                for (const Piece& write : model.pending[file]) {
                    std::vector<Piece> split = piecesOf(write, file == 0);
                    pieces.insert(pieces.end(), split.begin(), split.end());
                }
                if (pieces.empty()) continue;
                // One state reused, so that no state costs a fresh allocation.
                static Disk state;
                for (const std::vector<bool>& kept : subsetsOf(pieces.size())) {
                    state.names = base.names;
                    state.files.resize(base.files.size());
                    for (size_t other = 0; other < base.files.size(); ++other)
                        state.files[other] = base.files[other];
                    for (size_t i = 0; i < pieces.size(); ++i) {
                        if (kept[i]) applyPiece(state.files[file], pieces[i]);
                    }
                    visit(state);
                }
            }
            if (model.made == model.lasting.names) break;
        }
    };
    snapshot();
    for (const Call& call : calls) {
        switch (call.kind) {
        case Call::kCreate:
            model.lasting.files.emplace_back();
            model.pending.emplace_back();
            model.made[call.name] = static_cast<int>(model.lasting.files.size() - 1);
            break;
        case Call::kWrite: {
            const Bytes& source = written.at(call.name);
            Bytes bytes(source.begin() + static_cast<long>(call.offset),
                        source.begin() + static_cast<long>(call.offset + call.length));
            model.pending[model.made.at(call.name)].push_back(
                {model.made.at(call.name), call.offset, bytes, false});
            break;
        }
        case Call::kTruncate:
            model.pending[model.made.at(call.name)].push_back(
                {model.made.at(call.name), call.offset, {}, true});
            break;
        case Call::kSyncFile: {
            int file = model.made.at(call.name);
            for (const Piece& piece : model.pending[file]) applyPiece(model.lasting.files[file], piece);
            model.pending[file].clear();
            break;
        }
        case Call::kSyncFolder: model.lasting.names = model.made; break;
        case Call::kLink: model.made[call.other] = model.made.at(call.name); break;
        case Call::kRename:
            model.made[call.other] = model.made.at(call.name);
            model.made.erase(call.name);
            break;
        case Call::kUnlink: model.made.erase(call.name); break;
        }
        snapshot();
    }
}

// Lays the state out in the folder, the file itself written over in place,
// so that it keeps the identity that the journal names. A name that holds
// the same bytes as in the state laid out before is left as it is: the look
// at the journal never writes it.
void layOut(const std::string& folder, const Disk& state, bool withJournal) {
    static std::map<std::string, Bytes> laidOut;
    std::map<int, std::string> made;
    for (const char* name : {kFile, kKept, "MONSTERS.DBS.orig.tmp", kJournal, "MONSTERS.DBS.journal.tmp"}) {
        std::string path = folder + "/" + name;
        auto named = state.names.find(name);
        bool wanted = named != state.names.end() && (withJournal || std::string(name) != kJournal);
        if (!wanted) {
            std::remove(path.c_str());
            laidOut.erase(name);
            continue;
        }
        const Bytes& bytes = state.files[static_cast<size_t>(named->second)];
        if (std::string(name) == kFile) {
            int descriptor = open(path.c_str(), O_WRONLY);
            ASSERT_GE(descriptor, 0);
            ASSERT_EQ(pwrite(descriptor, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
            ASSERT_EQ(ftruncate(descriptor, static_cast<off_t>(bytes.size())), 0);
            close(descriptor);
        } else if (made.count(named->second) != 0) {
            std::remove(path.c_str());
            ASSERT_EQ(link(made[named->second].c_str(), path.c_str()), 0);
            laidOut.erase(name);
        } else if (!(fileExists(path) && laidOut.count(name) != 0 && laidOut[name] == bytes)) {
            std::remove(path.c_str());
            writeBytes(path, bytes);
            laidOut[name] = bytes;
        }
        made[named->second] = path;
    }
}

struct Scenario {
    const char* what;
    std::vector<std::string> args;
    bool kept;       // a kept original is there before the run
    Bytes before;    // the file before the run
    Bytes after;     // the file as the run leaves it
    Bytes original;  // the file as first found, which the kept original holds
    JournalUse use;
};

class CrashStates : public ::testing::TestWithParam<size_t> {
protected:
    void SetUp() override {
        // The look at the journal tells a person on the terminal what it
        // finds, which here is the terminal of whoever runs the tests: a
        // session of its own has none. As ctest starts it, it may make one;
        // started by hand at a shell, as a job's leader, it may not.
        setsid();
        // On a memory file system, where a sync costs nothing, when there is one.
        const char* memory = "/dev/shm";
        struct stat status {};
        folder_ = (stat(memory, &status) == 0 && access(memory, W_OK) == 0 ? std::string(memory)
                                                                           : scratch_.path()) +
                  "/kelvaro-crash-" + std::to_string(getpid());
        ASSERT_EQ(mkdir(folder_.c_str(), 0755), 0);
        ASSERT_EQ(getcwd(cwd_, sizeof cwd_) != nullptr, true);
        setupOutput();
    }
    void TearDown() override {
        if (chdir(cwd_) != 0) ADD_FAILURE() << "could not go back";
        std::system(("rm -rf '" + folder_ + "'").c_str());
    }

    // Records the run's calls; its journal is the one the tests' model of the
    // format gives, which the run's own must be to be judged as it is here.
    void check(const Scenario& s) {
        const std::string file = folder_ + "/" + kFile;
        auto reset = [&]() {
            for (const char* name : {kKept, kJournal, "MONSTERS.DBS.orig.tmp", "MONSTERS.DBS.journal.tmp"})
                std::remove((folder_ + "/" + name).c_str());
            if (!fileExists(file)) writeBytes(file, s.before);
            Disk start{{{kFile, 0}}, {s.before}};
            layOut(folder_, start, false);
            if (s.kept) writeBytes(folder_ + "/" + kKept, s.original);
        };
        reset();
        ToolOptions traced;
        traced.launcher = {
            "strace",
            "-f",
            "-y",
            "-o",
            traces_.file("calls"),
            "-e",
            "trace=openat,write,lseek,ftruncate,fsync,fdatasync,link,linkat,unlink,unlinkat,rename,"
            "renameat2",
            "-e",
            "signal=none"};
        traced.environment.push_back("ASAN_OPTIONS=detect_leaks=0");
        ASSERT_EQ(runTool(folder_, s.args, traced).exitStatus, 0) << s.what;
        ASSERT_TRUE(sameBytes(readBytes(file), s.after)) << s.what;
        reset();
        const Bytes journal = journalOf(file, s.before, s.after);
        ASSERT_FALSE(journal.empty()) << s.what;

        const std::vector<Call> calls = callsOf(traces_.file("calls"), folder_);
        ASSERT_FALSE(calls.empty()) << s.what;
        Disk start{{{kFile, 0}}, {s.before}};
        if (s.kept) {
            start.names[kKept] = 1;
            start.files.push_back(s.original);
        }
        const std::map<std::string, Bytes> written = {
            {kFile, s.after}, {"MONSTERS.DBS.orig.tmp", s.original}, {"MONSTERS.DBS.journal.tmp", journal}};
        ASSERT_EQ(chdir(folder_.c_str()), 0);
        FileNames names{};
        findFileNames(names);
        static DatabaseImage image;  // too large for a stack under the sanitizers
        size_t states = 0;
        size_t torn = 0;
        size_t tornWithoutJournal = 0;
        crashStates(start, calls, written, [&](const Disk& state) {
            size_t i = states++;
            if (torn >= 3) return;  // enough to see why
            layOut(folder_, state, true);
            bool journalThere = state.names.count(kJournal) != 0;
            bool cutOff = journalThere && !holds(file, s.after);
            JournalState found = JournalState::kNone;
            settleJournalBeforeTheQuestion(names, s.use, image, found);
            bool whole = holds(file, s.before) || holds(file, s.after);
            if (!whole) ++torn;
            EXPECT_TRUE(whole) << s.what << ", state " << i << ": torn";
            if (!holds(file, s.original)) {
                EXPECT_TRUE(holds(kKept, s.original)) << s.what << ", state " << i << ": kept";
            }
            EXPECT_FALSE(fileExists(kJournal)) << s.what << ", state " << i << ": journal left";
            if (cutOff) {
                EXPECT_TRUE(found == JournalState::kNotDone || found == JournalState::kPartlyDone ||
                            found == JournalState::kCutShort)
                    << s.what << ", state " << i << ": not told";
            }
            if (tornWithoutJournal == 0) {
                layOut(folder_, state, false);
                settleJournalBeforeTheQuestion(names, s.use, image, found);
                if (!holds(file, s.before) && !holds(file, s.after)) ++tornWithoutJournal;
            }
        });
        EXPECT_GT(tornWithoutJournal, 0u) << s.what << ": the states test nothing without the journal";
        EXPECT_GT(states, 100u) << s.what;
        std::printf("%s: %zu crash states\n", s.what, states);
        ASSERT_EQ(chdir(cwd_), 0);
        std::remove(file.c_str());
    }

    TempFolder scratch_;
    TempFolder traces_;
    std::string folder_;
    char cwd_[4096] = {};
};

// Each run of its own, so that CTest runs them side by side.
const std::vector<Scenario>& scenarios() {
    static const std::vector<Scenario> all = [] {
        const Bytes demo = makeDemoDatabase();
        const Bytes halved = expectedFile(demo, 50);
        const Bytes quartered = expectedFile(halved, 50);
        // Restores that put back more than the values, whose journal holds the
        // whole image: one that cuts the file shorter, and one that makes it longer.
        Bytes shorterKept = demoPrefix(60000);
        shorterKept[1] ^= 0xFF;
        const Bytes longer = demoPrefix(100000);
        const Bytes shorter = expectedFile(demoPrefix(60000), 50);
        return std::vector<Scenario>{
            {"a first change", {"50"}, false, demo, halved, demo, JournalUse::kChange},
            {"a later change", {"50"}, true, halved, quartered, demo, JournalUse::kChange},
            {"a restore", {"--restore"}, true, quartered, demo, demo, JournalUse::kRestore},
            {"a restore that cuts the file",
             {"--restore"},
             true,
             longer,
             shorterKept,
             shorterKept,
             JournalUse::kRestore},
            {"a restore that makes it longer",
             {"--restore"},
             true,
             shorter,
             longer,
             longer,
             JournalUse::kRestore},
        };
    }();
    return all;
}

TEST_P(CrashStates, EveryCutLeavesTheFileWhole) {
    check(scenarios()[GetParam()]);
}

std::string nameOf(const ::testing::TestParamInfo<size_t>& info) {
    const char* const names[] = {"FirstChange", "LaterChange", "Restore", "RestoreThatCutsTheFile",
                                 "RestoreThatMakesItLonger"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Of, CrashStates, ::testing::Range<size_t>(0, 5), nameOf);

}  // namespace

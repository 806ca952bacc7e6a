#include "host/codecheck/cli/run_board.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <memory>

namespace codecheck {

// One page: both texts cut to fit, ended with '\0'.
struct RunBoard {
    static constexpr std::size_t kText = 2040;

    std::atomic<int> handed;    // 0, or kHanded with the code
    std::atomic<int> changing;  // 1 while the texts are written: a run that ended then left them torn
    char who[kText];
    char doing[kText];
};

namespace {

constexpr int kHanded = 0x100;

// Set once by the run's first thread before anything it runs reads it; a process the run forked
// has no board (its copy of the pointer leads nowhere), and tells nothing.
std::atomic<RunBoard*> told{nullptr};
std::atomic<pid_t> teller{0};

RunBoard* Board() { return teller.load() == ::getpid() ? told.load() : nullptr; }

void CopyCut(const std::string& text, char (&into)[RunBoard::kText])
{
    const std::size_t size = std::min(text.size(), RunBoard::kText - 1);
    std::copy_n(text.data(), size, into);
    into[size] = '\0';
}

}  // namespace

RunBoard* NewRunBoard()
{
    void* page = ::mmap(nullptr, sizeof(RunBoard), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    return page == MAP_FAILED ? nullptr : std::construct_at(static_cast<RunBoard*>(page));
}

void TellOn(RunBoard* board)
{
    // What the run forks (a module's child) is not told by.
    ::madvise(board, sizeof(RunBoard), MADV_DONTFORK);
    told.store(board);
    teller.store(::getpid());
}

void HandUp(int code)
{
    if (RunBoard* board = Board()) board->handed.store(kHanded | (code & 0xff));
}

void TellRunning(const std::string& who, const std::string& doing)
{
    RunBoard* board = Board();
    if (!board) return;
    board->changing.store(1);
    CopyCut(who, board->who);
    CopyCut(doing, board->doing);
    board->changing.store(0);
}

Told ReadBoard(const RunBoard* board)
{
    Told read;
    const int handed = board->handed.load();
    read.handed = (handed & kHanded) != 0;
    read.code = handed & 0xff;
    if (board->changing.load() == 0 && board->who[0] != '\0') {
        read.who = board->who;
        read.doing = board->doing;
    }
    return read;
}

}  // namespace codecheck

// Starts two programs with --self-test in turns and compares their start-up: the time from the
// process's start to its first frame (each says "first frame" on its standard output then),
// the whole run until the process has ended, and the peak resident memory. Uses fork, exec,
// a pipe and wait4, so it runs on Linux and other POSIX systems.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The figures of one successful run. Both times count from the same moment, just before the fork,
// so toExitMs includes toFirstFrameMs.
struct Run
{
    double toFirstFrameMs;
    double toExitMs;
    long peakKilobytes;
};

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Gives back only complete figures: a pipe that cannot be made, a bad exit or a missing marker
// ends the whole benchmark with status 1.
Run runOnce(const char *program)
{
    int output[2];
    if (pipe(output) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    // Taken before the fork, so that the cost of fork, exec and loading the program counts as
    // start-up.
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        execl(program, program, "--self-test", static_cast<char *>(nullptr));
        // Reached only when exec failed. _exit leaves the stdio buffers copied from the parent
        // unflushed, and the status 127 makes the check after wait4 report the run.
        _exit(127);
    }
    close(output[1]);
    // Negative until the marker has been seen, which also keeps later reads from moving the time.
    double toFirstFrame = -1;
    std::string said;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(output[0], buffer, sizeof buffer)) > 0) {
        // Output is gathered because a read can split the marker: "first fr" and then "ame\n"
        // match only once joined.
        said.append(buffer, size_t(got));
        if (toFirstFrame < 0 && said.find("first frame\n") != std::string::npos)
            toFirstFrame = millisecondsSince(start);
    }
    close(output[0]);
    int status = 0;
    rusage usage {};
    // The loop above ends when no process holds the write end any more; this then waits for the
    // child itself and fetches its own resource usage, before the exit time is taken.
    wait4(child, &status, 0, &usage);
    const double toExit = millisecondsSince(start);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || toFirstFrame < 0) {
        std::fprintf(stderr, "%s --self-test failed (status %d)\n", program, status);
        std::exit(1);
    }
    return {toFirstFrame, toExit, usage.ru_maxrss};
}

// Sorts its own copy, so the caller's order stays. values must not be empty; an even count gives
// the upper middle value, for example 3 out of 1, 2, 3, 4.
template<typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s APP BARE [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 15;
    std::vector<double> appFrames, bareFrames, frameRatios, appExits, bareExits, exitRatios;
    std::vector<long> appPeaks, barePeaks;
    runOnce(argv[1]); // warm the file cache for both
    runOnce(argv[2]);
    for (int i = 0; i < runs; ++i) {
        const Run app = runOnce(argv[1]);
        const Run bare = runOnce(argv[2]);
        appFrames.push_back(app.toFirstFrameMs);
        bareFrames.push_back(bare.toFirstFrameMs);
        // Each ratio compares two neighbouring runs, so a slow spell of the machine tends to weigh
        // on both: 230 ms against 200 ms gives 1.15.
        frameRatios.push_back(app.toFirstFrameMs / bare.toFirstFrameMs);
        appExits.push_back(app.toExitMs);
        bareExits.push_back(bare.toExitMs);
        exitRatios.push_back(app.toExitMs / bare.toExitMs);
        appPeaks.push_back(app.peakKilobytes);
        barePeaks.push_back(bare.peakKilobytes);
    }
    // ru_maxrss counts in kilobytes on Linux, so 51200 becomes 50.0. The memory goal is held
    // against the difference of these two medians, unlike the ratios, which are paired run by run.
    const double appPeak = median(appPeaks) / 1024.0, barePeak = median(barePeaks) / 1024.0;
    std::printf("runs %d\n", runs);
    std::printf("app   first frame median %.1f ms, whole run %.1f ms, peak RSS median %.1f MB\n",
        median(appFrames), median(appExits), appPeak);
    std::printf("bare  first frame median %.1f ms, whole run %.1f ms, peak RSS median %.1f MB\n",
        median(bareFrames), median(bareExits), barePeak);
    std::printf("start-up ratio median %.2f (goal <= 1.15), whole run ratio median %.2f\n",
        median(frameRatios), median(exitRatios));
    std::printf("peak RSS above bare %.1f MB (goal <= 15)\n", appPeak - barePeak);
    return 0;
}

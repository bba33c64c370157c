// Starts two programs with --self-test in turns and compares their start-up time and peak
// resident memory. Uses fork, exec and wait4, so it runs on Linux and other POSIX systems.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Run
{
    double milliseconds;
    // Taken from ru_maxrss, which Linux gives in kilobytes; main divides by 1024 for MB.
    long peakKilobytes;
};

// Forks, execs the program and waits for that one child. wait4 returns the exit status together
// with the usage of this child alone, so a peak does not mix with those of earlier runs. A failed
// run ends the whole benchmark.
Run runOnce(const char *program)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(program, program, "--self-test", static_cast<char *>(nullptr));
        // Reached only when execl fails. _exit skips the exit handlers and stdio buffers copied
        // from the parent, and 127 makes the parent count the run as failed.
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s --self-test failed (status %d)\n", program, status);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
}

// Sorts its own copy, so the caller's order stays. An even count gives the upper middle value: of
// 4 values, index 2, the third. The vector must not be empty.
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
    std::vector<double> appTimes, bareTimes, ratios;
    std::vector<long> appPeaks, barePeaks;
    runOnce(argv[1]); // warm the file cache for both
    runOnce(argv[2]);
    for (int i = 0; i < runs; ++i) {
        const Run app = runOnce(argv[1]);
        const Run bare = runOnce(argv[2]);
        appTimes.push_back(app.milliseconds);
        bareTimes.push_back(bare.milliseconds);
        // Divided turn by turn, so a slow spell of the machine weighs on both sides: 300 ms
        // against 200 ms gives 1.5.
        ratios.push_back(app.milliseconds / bare.milliseconds);
        appPeaks.push_back(app.peakKilobytes);
        barePeaks.push_back(bare.peakKilobytes);
    }
    const double appPeak = median(appPeaks) / 1024.0, barePeak = median(barePeaks) / 1024.0;
    std::printf("runs %d\n", runs);
    std::printf(
        "app   start-up median %.1f ms, peak RSS median %.1f MB\n", median(appTimes), appPeak);
    std::printf(
        "bare  start-up median %.1f ms, peak RSS median %.1f MB\n", median(bareTimes), barePeak);
    std::printf("ratio median %.2f (goal <= 1.25), peak RSS above bare %.1f MB (goal <= 15)\n",
        median(ratios), appPeak - barePeak);
    return 0;
}

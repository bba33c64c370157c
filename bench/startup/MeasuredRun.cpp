/*
 * Runs a program as a child process with its standard output on a pipe, notes when the content
 * line arrives, and takes the peak memory from the usage record that wait4 returns. runMeasured
 * gives this blocking work to forkAndWait on a second thread and runs an event loop until that
 * thread finishes. The result passes through one local variable, read only after the thread has
 * been joined.
 */
#include "MeasuredRun.h"

#include <QEventLoop>
#include <QThread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

std::optional<MeasuredRun> forkAndWait(
    const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    // Everything the child needs is made before the fork: it only calls exec.
    std::vector<QByteArray> texts {program.toLocal8Bit()};
    for (const QString &argument : arguments + QStringList {QStringLiteral("--until-content")})
        texts.push_back(argument.toLocal8Bit());
    // These pointers lead into the byte arrays in texts, so texts must stay alive and unchanged
    // until the exec.
    std::vector<char *> argv;
    for (QByteArray &text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    std::vector<QByteArray> variables;
    for (const QString &variable : environment.toStringList())
        variables.push_back(variable.toLocal8Bit());
    std::vector<char *> envp;
    for (QByteArray &variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    int output[2];
    if (pipe(output) != 0)
        return std::nullopt;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    // The parent's copy of the write end has to go, or the read loop would never see the end of
    // the output.
    close(output[1]);
    if (child < 0) {
        close(output[0]);
        return std::nullopt;
    }
    std::optional<double> toRows;
    std::string said;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(output[0], buffer, sizeof buffer)) > 0) {
        said.append(buffer, size_t(got));
        // Searches everything said so far, since one read may end in the middle of the marker.
        if (!toRows && said.find("content\n") != std::string::npos)
            toRows = std::chrono::duration<double, std::milli>(
                std::chrono::steady_clock::now() - start)
                         .count();
    }
    close(output[0]);
    int status = 0;
    rusage usage {};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0
        || !toRows)
        return std::nullopt;
    return MeasuredRun {*toRows, double(usage.ru_maxrss) / 1024.0};
}

} // namespace

std::optional<MeasuredRun> runMeasured(
    const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    // The child is watched on a thread of its own: this one keeps its event loop running for
    // the services the child talks to.
    std::optional<MeasuredRun> run;
    QThread *watcher = QThread::create([&] { run = forkAndWait(program, arguments, environment); });
    QEventLoop loop;
    // The loop belongs to the calling thread, so quit arrives as a queued event: a watcher that
    // finishes before exec() still ends the loop.
    QObject::connect(watcher, &QThread::finished, &loop, &QEventLoop::quit);
    watcher->start();
    loop.exec();
    watcher->wait();
    delete watcher;
    return run;
}

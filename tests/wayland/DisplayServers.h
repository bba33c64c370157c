#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A virtual X display (Xvfb) of the test's own, on a display number the server chose.
class VirtualDisplay
{
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    bool isRunning() const { return !m_name.isEmpty(); }
    QString name() const { return m_name; } // ":N"
    QString errorString() const { return m_error; }

private:
    QProcess m_server;
    QString m_name;
    QString m_error;
};

// A weston compositor in a runtime folder of its own: headless (no seat at all) or as a window
// on a virtual X display (a seat with keyboard and pointer).
class Compositor
{
public:
    enum class Kind { Headless, NestedInX };

    explicit Compositor(Kind kind);
    ~Compositor();
    Compositor(const Compositor &) = delete;
    Compositor &operator=(const Compositor &) = delete;

    bool isRunning() const { return m_running; }
    QString errorString() const { return m_error; }
    QString runtimeFolder() const { return m_runtime.path(); }
    QString socketName() const { return QStringLiteral("wayland-orvane-test"); }

private:
    QTemporaryDir m_runtime;
    std::unique_ptr<VirtualDisplay> m_display;
    QProcess m_weston;
    bool m_running = false;
    QString m_error;
};

#pragma once

#include <QString>

// The cache of compiled shaders that Mesa's OpenGL drivers (software llvmpipe among them) keep
// on disk. On a file system with no room they die with SIGBUS while writing it, on the render
// thread, before the first frame: the app would not start at all. Where the cache's folder
// cannot take writes, the app starts without that cache; drawing is the same, its shaders are
// only compiled afresh.
class DriverShaderCache
{
public:
    // Mesa's switch, which the app sets only where the user has not set it.
    static constexpr char disableVariable[] = "MESA_SHADER_CACHE_DISABLE";
    // Room the cache needs: its index (1.3 MB, written through a mapping) and a few entries.
    static constexpr qint64 neededBytes = 4 * 1024 * 1024;
    static constexpr qint64 neededFiles = 64;

    // The folder the driver keeps its cache in under the current environment.
    static QString folder();
    // Whether the cache could be written into this folder: it, or the nearest folder above it
    // that exists (the driver makes the rest), can be written, on a file system that is not
    // read-only and has the room the cache needs.
    static bool canTake(const QString &folder);
    // Turns the cache off for this process where its folder cannot take it, unless the user
    // set the switch either way; true when it did. Call first thing in main(), before the GUI
    // and any other thread start: it changes the environment.
    static bool turnOffWhereItCannotBeWritten();
};

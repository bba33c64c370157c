#pragma once

#include <QProcessEnvironment>
#include <QString>

// The environment a test starts the app itself in: offscreen, with settings and kept answers
// in folders of the test's own.
inline QProcessEnvironment appEnvironment(const QString &configHome, const QString &cacheHome)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), cacheHome);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // In the sanitizer build the scene's caches are told from leaks by full stacks, as for
    // the tests of the real scene (scripts/test).
    if (environment.contains(QStringLiteral("ASAN_OPTIONS")))
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
            environment.value(QStringLiteral("ASAN_OPTIONS"))
                + QStringLiteral(":fast_unwind_on_malloc=0:malloc_context_size=12"));
    return environment;
}

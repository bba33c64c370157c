#include "core/settings/SettingsStore.h"

#include "core/settings/SettingsFileWrite.h"

#include <QStandardPaths>

SettingsStore::SettingsStore(QObject *parent)
    : SettingsStore(defaultFolder(), credentialService, parent)
{ }

SettingsStore::SettingsStore(const QString &folder, const QString &service, QObject *parent)
    : QObject(parent)
    , m_file(folder + QStringLiteral("/OrvaneMobile.ini"))
    , m_credentials(service)
{
    connect(&m_credentials, &CredentialStore::availableChanged, this,
        &SettingsStore::credentialStoreAvailableChanged);
    connect(&m_credentials, &CredentialStore::readFinished, this, &SettingsStore::passwordRead);
    connect(&m_credentials, &CredentialStore::writeFinished, this,
        [this](const QString &, bool ok) { passwordWriteFinished(ok); });
    connect(&m_credentials, &CredentialStore::idle, this, &SettingsStore::reportIfIdle);
    connect(&m_writer, &SettingsFileWriter::finished, this, &SettingsStore::fileWriteFinished);
    m_passwordMoveDelay.setSingleShot(true);
    m_passwordMoveDelay.setInterval(std::chrono::seconds(1));
    connect(&m_passwordMoveDelay, &QTimer::timeout, this, &SettingsStore::startPasswordMove);
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::defaultFolder()
{
    // Built by hand rather than from AppConfigLocation, so that it does not depend on the
    // application and organisation names having been set.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Orvane");
}

bool SettingsStore::registerClassAlias(const QString &tag, QMetaType type)
{
    return m_recordTypes.registerAlias(tag, type);
}

void SettingsStore::setCredentialTimeout(std::chrono::milliseconds timeout)
{
    m_credentials.setTimeout(timeout);
}

void SettingsStore::setPasswordMoveDelay(std::chrono::milliseconds delay)
{
    m_passwordMoveDelay.setInterval(delay);
}

void SettingsStore::load()
{
    if (m_loadStarted)
        return;
    m_loadStarted = true;
    SettingsFileContents contents = m_file.read();
    using State = SettingsFileContents::State;
    m_loadSucceeded = contents.state != State::Unreadable;
    m_fileHoldsPassword = contents.holdsPassword;
    if (contents.keys.contains(passwordKey)) {
        m_password = contents.keys.take(passwordKey).toString();
        m_plainPasswordFound = true;
        m_plainPasswordMoving = true; // from the credential step on
    }
    if (contents.state == State::Damaged || contents.state == State::Unreadable)
        m_damagedFileKeys = contents.keys;
    m_values = PlainSettingsFile::storeValues(contents.keys);
    // The credential store loads its library and talks over the bus: not before the event
    // loop runs, so that the first frame does not wait for it.
    QMetaObject::invokeMethod(this, &SettingsStore::startCredentialStep, Qt::QueuedConnection);
}

void SettingsStore::ensureLoaded()
{
    if (!m_loadStarted)
        load();
}

void SettingsStore::startCredentialStep()
{
    if (m_credentialStepStarted)
        return;
    m_credentialStepStarted = true;
    const QString path = m_file.path();
    SettingsFileWriter::startUnheard([path] { tidyKeptAside(path); });
    // The password in the clear stays in the file until the credential store holds it: a run
    // that ends before then leaves it there for the next one to move.
    if (m_plainPasswordMoving)
        m_passwordMoveDelay.start();
    if (m_fileHoldsPassword) {
        m_saveRequested = true;
        startFileWrite();
    }
    if (m_plainPasswordFound) {
        finishLoad();
    } else {
        m_credentials.read(passwordKey);
    }
}

void SettingsStore::startPasswordMove()
{
    m_passwordMoveDelay.stop();
    if (m_plainPasswordMoving && !m_passwordSet) {
        m_credentials.write(passwordKey, m_password);
        return;
    }
    // One typed in meanwhile replaces it, and goes to the credential store when it is saved
    // (if it was, that write was the move).
    if (m_plainPasswordMoving) {
        m_plainPasswordMoving = false;
        startFileWrite();
    }
    reportIfIdle(); // the wait may have been all that was left
}

void SettingsStore::passwordRead(const QString &key, const CredentialStore::ReadResult &result)
{
    if (key != passwordKey || m_loaded)
        return;
    if (result.status == CredentialStore::ReadStatus::Found && !m_passwordSet)
        m_password = result.text;
    finishLoad();
}

void SettingsStore::finishLoad()
{
    m_loaded = true;
    emit loaded();
}

QVariant SettingsStore::value(const QString &key)
{
    ensureLoaded();
    if (key == passwordKey)
        return m_password ? QVariant(*m_password) : QVariant();
    return m_recordTypes.fromStored(m_values.value(key));
}

void SettingsStore::setValue(const QString &key, const QVariant &value)
{
    ensureLoaded();
    if (key == passwordKey) {
        m_password = value.isValid() ? std::optional(value.toString()) : std::nullopt;
        m_passwordSet = true;
        m_passwordChanged = true;
        return;
    }
    const QVariant stored = value.isValid() ? m_recordTypes.toStored(value) : QVariant();
    const bool changed = m_values.value(key) != stored;
    if (value.isValid())
        m_values.insert(key, stored);
    else
        m_values.remove(key);
    m_changedKeys.insert(key);
    if (changed)
        emit valueChanged(key);
}

void SettingsStore::save()
{
    ensureLoaded();
    m_saveRequested = true;
    startFileWrite();
    if (m_passwordChanged) {
        m_passwordChanged = false;
        m_credentials.write(passwordKey, m_password);
    }
}

void SettingsStore::startFileWrite()
{
    // One write at a time: the next one is made from what the last one left to do. While a
    // password in the clear moves to the credential store, the file waits: any write would
    // take the password out of it.
    if (m_writer.isBusy() || !m_saveRequested || m_plainPasswordMoving)
        return;
    m_saveRequested = false;
    SettingsFileWrite write {m_file.path(), {}, std::nullopt, m_credentials.timeout()};
    for (const QString &key : std::as_const(m_changedKeys))
        write.changes.insert(key, m_values.value(key));
    if (m_fileHoldsPassword)
        write.changes.insert(passwordKey, QVariant());
    // A damaged file stays as it is until something must change in it.
    if (write.changes.isEmpty())
        return;
    if (m_damagedFileKeys)
        write.replaceDamagedWith = m_damagedFileKeys;
    m_running = {std::exchange(m_changedKeys, {}), m_fileHoldsPassword, bool(m_damagedFileKeys)};
    m_writer.start([write] { return write.run(); });
}

void SettingsStore::fileWriteFinished(bool ok)
{
    if (ok) {
        if (m_running.removesPassword)
            m_fileHoldsPassword = false;
        if (m_running.replacesDamaged)
            m_damagedFileKeys.reset();
    } else {
        m_changedKeys.unite(m_running.keys);
    }
    m_running = {};
    emit saveFinished(ok);
    startFileWrite();
    reportIfIdle();
}

void SettingsStore::passwordWriteFinished(bool ok)
{
    if (!ok)
        m_passwordChanged = true; // tried again at the next save
    if (!m_plainPasswordMoving)
        emit passwordStored(ok);
    if (m_plainPasswordMoving) {
        // The first write to end is the move. Stored or not, the password now leaves the file:
        // without a credential store, the user is asked again at the next start.
        m_plainPasswordMoving = false;
        m_saveRequested = true;
        startFileWrite();
    }
}

bool SettingsStore::isBusy() const
{
    return m_writer.isBusy() || m_credentials.isBusy() || m_passwordMoveDelay.isActive()
        || (m_loadStarted && !m_credentialStepStarted);
}

void SettingsStore::reportIfIdle()
{
    if (!isBusy())
        emit idle();
}

void SettingsStore::flush()
{
    if (m_loadStarted)
        startCredentialStep(); // the run ends before the event loop got to it
    if (m_passwordMoveDelay.isActive())
        startPasswordMove(); // or before the password's move was due
    m_credentials.flush(); // its wait also hears of file writes that end meanwhile
    m_writer.flush();
}

/*
 * Keeps the plain settings in memory in front of an INI file and hands the password to the
 * credential store. Both are read at first use; setValue() changes memory only and marks what
 * save() has to write. The outcome of a password write comes back through passwordWriteFinished(),
 * which either marks the password for another try or removes the clear-text copy from the file.
 */
#include "platform/settings/SettingsStore.h"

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
    connect(&m_credentials, &CredentialStore::writeFinished, this,
        [this](const QString &, bool ok) { passwordWriteFinished(ok); });
}

SettingsStore::~SettingsStore()
{
    m_credentials.waitForWrites();
}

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

bool SettingsStore::load()
{
    if (m_loaded)
        return true;
    // Set before reading, so a failed read is not tried again by ensureLoaded().
    m_loaded = true;
    QVariantHash values;
    if (!m_file.read(values))
        return false;
    if (values.contains(passwordKey)) {
        // take() keeps the password out of m_values, which holds plain keys only.
        m_plainPassword = values.take(passwordKey).toString();
        m_password = m_plainPassword;
    }
    m_values = values;
    // A password in the file wins: the credential store is then overwritten without being read.
    if (m_plainPassword) {
        m_credentials.write(passwordKey, m_password);
        m_credentials.waitForWrites();
    } else {
        const CredentialStore::ReadResult stored = m_credentials.read(passwordKey);
        if (stored.status == CredentialStore::ReadStatus::Found)
            m_password = stored.text;
    }
    return true;
}

void SettingsStore::ensureLoaded()
{
    if (!m_loaded)
        load();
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
        m_passwordChanged = true;
        return;
    }
    if (value.isValid())
        m_values.insert(key, m_recordTypes.toStored(value));
    else
        m_values.remove(key);
    // Removed keys are marked too: save() finds no value for them and passes an invalid one, which
    // deletes the key from the file.
    m_changedKeys.insert(key);
}

bool SettingsStore::save()
{
    ensureLoaded();
    QVariantHash changes;
    for (const QString &key : std::as_const(m_changedKeys))
        changes.insert(key, m_values.value(key));
    // A clear-text password that is no longer the password protects nothing by staying.
    const bool dropPlainPassword = m_plainPassword && m_plainPassword != m_password;
    // With "a" in the file and "b" set since, the line goes with this save; while both are equal,
    // it stays until the credential store has taken the password.
    if (dropPlainPassword)
        changes.insert(passwordKey, QVariant());
    const bool written = m_file.write(changes);
    if (written) {
        m_changedKeys.clear();
        if (dropPlainPassword)
            m_plainPassword.reset();
    }
    if (m_passwordChanged) {
        // Cleared before the write starts, because a failure sets it again.
        m_passwordChanged = false;
        m_credentials.write(passwordKey, m_password);
    }
    return written;
}

void SettingsStore::passwordWriteFinished(bool ok)
{
    if (!ok) {
        m_passwordChanged = true; // try again at the next save
        return;
    }
    // If the file cannot be written, m_plainPassword stays set and the next successful password
    // write tries the removal again.
    if (m_plainPassword && m_file.write({{passwordKey, QVariant()}}))
        m_plainPassword.reset();
}

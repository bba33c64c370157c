/*
 * Makes a self-signed authority and a server certificate by running the openssl program, then
 * loads the server's files into a Qt TLS configuration. generate() has to come first: it stores
 * the folder from which the path methods build their names, and writes the files
 * serverConfiguration() reads. The step that fails leaves its message in m_error and ends the
 * chain.
 */
#include "LoopbackCertificates.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSslCertificate>
#include <QSslKey>

namespace standin {

namespace {

// One file serves both certificates: the -extensions argument picks the "authority" or the
// "server" section. Clients that connect by address compare it with subjectAltName, so the IP
// entry has to match the host in the URLs.
constexpr char opensslConfig[] = R"([req]
distinguished_name = name
prompt = no

[name]
CN = Orvane stand-in

[authority]
basicConstraints = critical,CA:TRUE
keyUsage = critical,keyCertSign,cRLSign
subjectKeyIdentifier = hash

[server]
basicConstraints = critical,CA:FALSE
keyUsage = critical,digitalSignature,keyEncipherment
extendedKeyUsage = serverAuth
subjectAltName = IP:127.0.0.1
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid
)";

// P-256 keys are made in milliseconds, so every start can afford fresh ones.
const QStringList newKey = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes"};
const QString validDays = "30";

// A file that cannot be opened gives empty bytes, from which Qt builds a null certificate or key.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

bool LoopbackCertificates::generate(const QString &folder)
{
    // Set before anything else, since the path methods used below depend on it.
    m_folder = folder;
    if (!QDir().mkpath(folder)) {
        m_error = "Cannot create " + folder;
        return false;
    }
    const QDir dir(folder);
    const QString config = dir.filePath("openssl.cnf");
    QFile configFile(config);
    if (!configFile.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || configFile.write(opensslConfig) < 0) {
        m_error = "Cannot write " + config;
        return false;
    }
    // Closing flushes the text to disk, where the openssl process will read it.
    configFile.close();

    const QString caKey = dir.filePath("ca.key");
    const QString request = dir.filePath("server.csr");
    // The shift clears the top bit, so the serial fits in 63 bits and stays positive:
    // ffffffffffffffff becomes 7fffffffffffffff.
    const QString serial
        = "0x" + QString::number(QRandomGenerator::global()->generate64() >> 1, 16);
    // The order matters, and && stops at the first failure: the last command signs the request
    // from the second with the key and certificate from the first. Thanks to -nodes the keys are
    // unencrypted, so no command waits for a passphrase.
    const bool made
        = runOpenssl(QStringList {"req", "-x509", "-config", config, "-extensions", "authority"}
              + newKey
              + QStringList {"-keyout", caKey, "-out", caCertificateFile(), "-days", validDays,
                  "-subj", "/CN=Orvane stand-in CA"})
        && runOpenssl(QStringList {"req", "-new", "-config", config} + newKey
            + QStringList {"-keyout", serverKeyFile(), "-out", request, "-subj", "/CN=127.0.0.1"})
        && runOpenssl({"x509", "-req", "-in", request, "-CA", caCertificateFile(), "-CAkey", caKey,
            "-set_serial", serial, "-days", validDays, "-extfile", config, "-extensions", "server",
            "-out", serverCertificateFile()});
    // Runs after a failed command too, so a key that was already written is also limited to its
    // owner.
    for (const QString &key : {caKey, serverKeyFile()})
        QFile::setPermissions(key, QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(request);
    return made;
}

QString LoopbackCertificates::caCertificateFile() const
{
    return QDir(m_folder).filePath("ca.pem");
}

QString LoopbackCertificates::serverCertificateFile() const
{
    return QDir(m_folder).filePath("server.pem");
}

QString LoopbackCertificates::serverKeyFile() const
{
    return QDir(m_folder).filePath("server.key");
}

QSslConfiguration LoopbackCertificates::serverConfiguration() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(readAll(serverCertificateFile())));
    // QSslKey has to be told the algorithm; this must stay in step with the key type in newKey.
    configuration.setPrivateKey(QSslKey(readAll(serverKeyFile()), QSsl::Ec));
    // As a server, VerifyNone means that clients are not asked for a certificate.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

// Blocks the calling thread for up to 30 seconds. The arguments must not be empty, as the first
// one names the command in the error message.
bool LoopbackCertificates::runOpenssl(const QStringList &arguments)
{
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start("openssl", arguments);
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit
        || openssl.exitCode() != 0) {
        // A program that never started has no output, so Qt's own message is used; otherwise the
        // merged channels hold what openssl printed on stderr.
        const QString reason = openssl.error() == QProcess::FailedToStart
            ? openssl.errorString()
            : QString::fromLocal8Bit(openssl.readAll()).trimmed();
        m_error = "openssl " + arguments.first() + " failed: " + reason;
        return false;
    }
    return true;
}

} // namespace standin

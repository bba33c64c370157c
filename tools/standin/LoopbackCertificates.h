#pragma once

#include <QSslConfiguration>
#include <QString>

namespace standin {

// A certificate authority and a server certificate for IP 127.0.0.1 signed by it, made
// afresh with the openssl command line into a folder. The keys never leave that folder.
class LoopbackCertificates
{
public:
    bool generate(const QString &folder);
    QString errorString() const { return m_error; }

    QString caCertificateFile() const;
    QString serverCertificateFile() const;
    QString serverKeyFile() const;
    // A server configuration with the certificate and key; valid after generate().
    QSslConfiguration serverConfiguration() const;

private:
    bool runOpenssl(const QStringList &arguments);

    QString m_folder;
    QString m_error;
};

} // namespace standin

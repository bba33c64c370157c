#pragma once

#include <QObject>
#include <QString>

// The state of one control of a screen (a button, label, text input or busy indicator), held in
// C++ so that a screen can be driven and read back without any QML. For a button the text is
// its label; for a text input the text typed. A busy button shows that what it started is still
// on its way.
class Control : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged FINAL)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged FINAL)
    Q_PROPERTY(bool busy READ isBusy WRITE setBusy NOTIFY busyChanged FINAL)

public:
    explicit Control(QObject *parent = nullptr, const QString &text = {});

    QString text() const { return m_text; }
    void setText(const QString &text);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    bool isBusy() const { return m_busy; }
    void setBusy(bool busy);

signals:
    void textChanged();
    void enabledChanged();
    void visibleChanged();
    void busyChanged();

private:
    QString m_text;
    bool m_enabled = true;
    bool m_visible = true;
    bool m_busy = false;
};

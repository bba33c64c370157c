#pragma once

#include "core/navigation/Screen.h"

#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h> // the screens are QML types of their features

#include <functional>
#include <type_traits>

class Control;
struct CallFault;
class Main;
class PendingCallHolder;
class PendingCall;
class QDateTime;
struct KeptAnswer;

namespace datamodel {
class Entity;
}

// The user name and password kept in the settings store.
struct StoredCredentials
{
    QString username;
    QString password;

    bool isComplete() const { return !username.isEmpty() && !password.isEmpty(); }
};

// A screen of this app: a screen that can reach the application object.
class View : public Screen
{
    Q_OBJECT

public:
    explicit View(Main *app, QObject *parent = nullptr);

    Main *app() const { return m_app; }
    // Read at the moment of each call, so that a sign-in elsewhere is used at once.
    StoredCredentials storedCredentials() const;

protected:
    // Shows a message label with this text; an empty text hides it.
    static void showMessage(Control *label, const QString &text);
    // Keeps the control busy for as long as the holder's call is on its way.
    static void busyWhilePending(Control *control, PendingCallHolder *holder);

    // Keeps the body of the call's answer, once it has decoded, under the key for the user
    // signed in now, so that it can be shown while the service cannot be reached.
    void keepAnswer(PendingCall *call, const QString &key) const;
    // Calls found with what is kept for the user under the key, if anything: not when the
    // stored user name has changed meanwhile, nor once this screen is gone.
    void findKept(const QString &key, std::function<void(const KeptAnswer &)> found);
    // A kept body that no longer decodes.
    void dropKept(const QString &key) const;
    // The line over kept rows, with the time they were kept in the user's locale: "Offline ·
    // as of 14:32" when the service could not be reached, "Could not be updated · as of 14:32"
    // when it answered with an error or an answer that could not be read.
    static QString keptNote(const QDateTime &keptAt, const CallFault &fault);

    // A computed role of a list of Row entities (see EntityListModel::addComputedRole): worked
    // out from the row when a delegate reads it; a row of another kind reads as the empty value.
    template<typename Row, typename Compute>
    static std::function<QVariant(const datamodel::Entity &)> rowRole(Compute compute)
    {
        return [compute](const datamodel::Entity &entity) -> QVariant {
            using Value = std::decay_t<std::invoke_result_t<Compute, const Row &>>;
            const auto *row = dynamic_cast<const Row *>(&entity);
            return QVariant::fromValue(row ? Value(compute(*row)) : Value {});
        };
    }

private:
    Main *m_app;
};

#pragma once

#include <QObject>
#include <QString>

#include <optional>

class SettingsStore;

// Whether the app shows its light or its dark colours. The user chooses Light, Dark or System
// (the default); System follows Qt's switch QT_QUICK_CONTROLS_MATERIAL_THEME where it names
// Light or Dark, and else the platform: its palette is dark when its window text is lighter
// than its window, which is how the platforms of this Qt version say that they are in dark
// mode (Qt 6.4 has no colour scheme hint yet). A change of the platform's palette is followed
// at once.
class ColourScheme : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Choice choice READ choice NOTIFY choiceChanged FINAL)
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged FINAL)

public:
    enum Choice { Light, Dark, System };
    Q_ENUM(Choice)

    // The settings key of the choice; its values are "light", "dark" and "system".
    static inline const QString settingsKey = QStringLiteral("theme");

    explicit ColourScheme(QObject *parent = nullptr);

    Choice choice() const { return m_choice; }
    bool dark() const;

    // The choice kept in the store (System where none or an unknown one is kept).
    void restore(SettingsStore *store);
    // Makes the choice and keeps it in the store.
    void choose(Choice choice, SettingsStore *store);
    void setChoice(Choice choice);

    // What the platform says, read from its palette; a test may say it instead.
    bool platformDark() const { return m_platformDark; }
    void setPlatformDark(bool dark);

    // Light or Dark where QT_QUICK_CONTROLS_MATERIAL_THEME names one (in any case), else
    // nothing: unset, "System" and anything else leave it to the platform.
    static std::optional<Choice> environmentChoice();
    static std::optional<Choice> fromName(const QString &name);
    static QString name(Choice choice);

signals:
    void choiceChanged();
    void darkChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update(Choice choice, bool platformDark);
    static bool paletteIsDark();

    Choice m_choice = System;
    bool m_platformDark = false;
};

#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqml.h>

// One set of the app's colours (the light one; a dark one names the same colours). Every
// colour is required, so a set that leaves one out does not load. A C++ type, so that bindings
// that read a colour through the set in use compile: properties of a QML type could be
// shadowed by a type derived from it.
//
// Pairs that must stay readable: texts and placeholders at least 4.5:1 against what they stand
// on, icons and the outlines of controls at least 3:1. Disabled colours are fainter on purpose.
class ThemeColours : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Whether the set is for a dark screen; the controls' own style follows it.
    Q_PROPERTY(bool dark MEMBER m_dark NOTIFY changed REQUIRED FINAL)

    // The title bar, highlighted buttons, headings, the selected tab.
    Q_PROPERTY(QColor primary MEMBER m_primary NOTIFY changed REQUIRED FINAL)
    // Texts and icons on primary.
    Q_PROPERTY(QColor textOnPrimary MEMBER m_textOnPrimary NOTIFY changed REQUIRED FINAL)
    // The line under the field that has the focus, its cursor, busy indicators.
    Q_PROPERTY(QColor accent MEMBER m_accent NOTIFY changed REQUIRED FINAL)
    // The background of every screen and of the tab bar.
    Q_PROPERTY(QColor page MEMBER m_page NOTIFY changed REQUIRED FINAL)
    Q_PROPERTY(QColor text MEMBER m_text NOTIFY changed REQUIRED FINAL)
    // Captions, hints, unselected tabs.
    Q_PROPERTY(QColor secondaryText MEMBER m_secondaryText NOTIFY changed REQUIRED FINAL)
    // What an empty field shows in place of its text.
    Q_PROPERTY(QColor placeholderText MEMBER m_placeholderText NOTIFY changed REQUIRED FINAL)
    // The line under a field without the focus and under a choice.
    Q_PROPERTY(QColor outline MEMBER m_outline NOTIFY changed REQUIRED FINAL)
    Q_PROPERTY(QColor link MEMBER m_link NOTIFY changed REQUIRED FINAL)
    Q_PROPERTY(QColor error MEMBER m_error NOTIFY changed REQUIRED FINAL)
    // A hairline between rows; it only groups, it marks no control.
    Q_PROPERTY(QColor divider MEMBER m_divider NOTIFY changed REQUIRED FINAL)

    // Disabled controls: their texts and lines, the body of a raised button, a title bar icon.
    Q_PROPERTY(QColor disabledText MEMBER m_disabledText NOTIFY changed REQUIRED FINAL)
    Q_PROPERTY(QColor disabledOutline MEMBER m_disabledOutline NOTIFY changed REQUIRED FINAL)
    Q_PROPERTY(QColor disabledButton MEMBER m_disabledButton NOTIFY changed REQUIRED FINAL)
    Q_PROPERTY(QColor disabledOnPrimary MEMBER m_disabledOnPrimary NOTIFY changed REQUIRED FINAL)

    // The bar that says a call got no answer, its text and its Retry action.
    Q_PROPERTY(QColor failureBar MEMBER m_failureBar NOTIFY changed REQUIRED FINAL)
    Q_PROPERTY(QColor failureBarText MEMBER m_failureBarText NOTIFY changed REQUIRED FINAL)
    Q_PROPERTY(QColor failureBarAction MEMBER m_failureBarAction NOTIFY changed REQUIRED FINAL)

    // The veil over the screen beneath a pop-up.
    Q_PROPERTY(QColor veil MEMBER m_veil NOTIFY changed REQUIRED FINAL)
    // The text style "ResultListMessage": the message line under a result's keyword.
    Q_PROPERTY(QColor resultListMessage MEMBER m_resultListMessage NOTIFY changed REQUIRED FINAL)
    // The results chart's dots: the lowest niche level and the highest, the levels between mixed.
    Q_PROPERTY(QColor chartLowNiche MEMBER m_chartLowNiche NOTIFY changed REQUIRED FINAL)
    Q_PROPERTY(QColor chartHighNiche MEMBER m_chartHighNiche NOTIFY changed REQUIRED FINAL)

public:
    using QObject::QObject;

signals:
    // A set is written once, when it is made; one signal serves every colour.
    void changed();

private:
    bool m_dark {};
    QColor m_primary {};
    QColor m_textOnPrimary {};
    QColor m_accent {};
    QColor m_page {};
    QColor m_text {};
    QColor m_secondaryText {};
    QColor m_placeholderText {};
    QColor m_outline {};
    QColor m_link {};
    QColor m_error {};
    QColor m_divider {};
    QColor m_disabledText {};
    QColor m_disabledOutline {};
    QColor m_disabledButton {};
    QColor m_disabledOnPrimary {};
    QColor m_failureBar {};
    QColor m_failureBarText {};
    QColor m_failureBarAction {};
    QColor m_veil {};
    QColor m_resultListMessage {};
    QColor m_chartLowNiche {};
    QColor m_chartHighNiche {};
};

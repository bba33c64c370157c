#pragma once

#include <QObject>
#include <QtQml/qqml.h>

// One line of the results screen's legend: a picture of the rows (a row icon by its name, or
// a rating image by its address; neither for a line of text alone) and what it means.
class LegendEntry : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The results screen makes its legend.")
    Q_PROPERTY(QString iconName MEMBER m_iconName CONSTANT FINAL)
    Q_PROPERTY(QString image MEMBER m_image CONSTANT FINAL)
    Q_PROPERTY(QString text MEMBER m_text CONSTANT FINAL)

public:
    LegendEntry(const QString &iconName, const QString &image, const QString &text, QObject *parent)
        : QObject(parent)
        , m_iconName(iconName)
        , m_image(image)
        , m_text(text)
    { }

private:
    QString m_iconName;
    QString m_image;
    QString m_text;
};

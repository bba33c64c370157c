#pragma once

#include "core/controls/Control.h"

#include <QObject>
#include <QString>
#include <QtQml/qqml.h>

class ResultsProxyModel;

// The sheet with one result's exact figures, opened by a tap on its row or its dot in the
// chart: monthly searches, cost per click, niche and competition as numbers and as the rating
// image, and what the row's icon means. Its screen owns it and shows its controls as its own.
class ResultDetails : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The results screen shows a result's details.")
    Q_PROPERTY(QString keyword READ keyword NOTIFY changed FINAL)
    // The base name of the row's icon, and what it means (the legend's words).
    Q_PROPERTY(QString iconName READ iconName NOTIFY changed FINAL)
    Q_PROPERTY(QString iconMeaning READ iconMeaning NOTIFY changed FINAL)
    Q_PROPERTY(QString searches READ searches NOTIFY changed FINAL)
    // With its unit: "$0.85".
    Q_PROPERTY(QString cost READ cost NOTIFY changed FINAL)
    // "62 of 100".
    Q_PROPERTY(QString niche READ niche NOTIFY changed FINAL)
    Q_PROPERTY(QString competition READ competition NOTIFY changed FINAL)
    // The row's rating image.
    Q_PROPERTY(QString ratingImage READ ratingImage NOTIFY changed FINAL)

public:
    explicit ResultDetails(ResultsProxyModel *shown, QObject *parent = nullptr);

    // Shown while a result's details are open; its text is the sheet's name for screen readers.
    Control *const detailsSheet = new Control(this);
    Control *const closeDetailsBtn = new Control(this, tr("Close"));
    // Copies the result as one line of CSV, as the rows are saved.
    Control *const copyDetailsBtn = new Control(this, tr("Copy as CSV"));

    // Opens the sheet with the figures of a shown row; false when there is no such row.
    bool open(int shownRow);
    void close();
    // The shown row the sheet speaks of, or -1.
    int row() const { return m_row; }

    QString keyword() const { return m_keyword; }
    QString iconName() const { return m_iconName; }
    QString iconMeaning() const;
    QString searches() const { return m_searches; }
    QString cost() const { return m_cost; }
    QString niche() const { return m_niche; }
    QString competition() const { return m_competition; }
    QString ratingImage() const { return m_ratingImage; }

signals:
    void changed();

private:
    ResultsProxyModel *m_shown;
    int m_row = -1;
    QString m_keyword;
    QString m_iconName;
    QString m_searches;
    QString m_cost;
    QString m_niche;
    QString m_competition;
    QString m_ratingImage;
};

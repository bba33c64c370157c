#pragma once

#include <QString>
#include <QStringList>

// A table as comma-separated values (RFC 4180): fields joined by ",", records ended by CRLF, a
// field quoted when it holds a quote, a line break or the separator of any common locale
// (",", ";" or a tab: a spreadsheet set to ";" or a paste split on tabs would cut it there),
// its quotes doubled. A NUL, which no spreadsheet reads as text, is dropped.
//
// Texts from outside (a keyword, a cost as the service sent it) are made safe for
// spreadsheets: every piece one might split the field into (the field's start and what follows
// each separator or line break) that starts with "=", "+", "-" or "@", spaces before it
// included, would be read as a formula, so it gets a leading "'" unless it is a plain number
// such as "-0.50"; so does a field that starts with a tab or a carriage return.
class CsvText
{
public:
    // One record of fields made by field() or textField().
    void addRecord(const QStringList &encodedFields);
    const QString &text() const { return m_text; }

    // One field, quoted as needed.
    static QString field(const QString &value);
    // A field from outside: guarded against formulas, then quoted as needed.
    static QString textField(const QString &value);
    // Appends textField(value) to `out`; a field with nothing to guard or quote is appended as
    // it is, without a text of its own.
    static void appendTextField(QString &out, const QString &value);

private:
    QString m_text;
};

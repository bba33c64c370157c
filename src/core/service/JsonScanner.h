#pragma once

#include "core/service/ShortTextTable.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Reads JSON text (RFC 8259, UTF-8) piece by piece, straight from the bytes and without
// building a document, so that a decoder can put each value where it belongs as it goes.
// Anything that is not JSON sets failed(), and from then on every call returns false. A byte
// order mark at the start is passed over, as RFC 8259 allows.
//
// An object is read as
//     enter('{'); if (!closesNow('}')) do { readKey(&key); <a value> } while (more('}'));
// and an array the same way with '[' and ']' and no keys.
class JsonScanner
{
public:
    enum class Kind { Object, Array, String, Number, True, False, Null, Invalid };

    // Deeper nesting is refused rather than followed.
    static constexpr int maxDepth = 512;

    explicit JsonScanner(QByteArrayView json);

    // The text without a byte order mark in front.
    static QByteArrayView withoutByteOrderMark(QByteArrayView json);

    bool failed() const { return m_failed; }
    // The kind of the next value, from its first byte; white space before it is skipped.
    Kind peek();
    // True when only white space is left.
    bool atEnd();

    bool enter(char open);
    // Consumes the closing bracket if it comes next: the container was empty.
    bool closesNow(char close);
    // After a value in a container: true when a "," announces another one, false when the
    // closing bracket ends it (or on an error).
    bool more(char close);
    // A member's name and the ":" after it. The view holds the name as UTF-8; it stays valid
    // until the next call.
    bool readKey(QByteArrayView *key);
    // When the next member's name is exactly `name` written plainly, takes it and the ":"
    // after it and returns true; otherwise takes nothing that readKey would need. `name` must
    // be printable ASCII without '"' or '\\' (a property name), so a match is a valid name.
    bool takeKey(QByteArrayView name);

    // Short texts that come again (a rating's icon, a price) share one copy: a long list
    // holds each of them once.
    bool readString(QString *text);
    // A number as a 32-bit integer: fits is false when it is not a whole number in that range.
    bool readInt(int *value, bool *fits);
    // A number as a double (out of its range: an infinity, or zero).
    bool readDouble(double *value);
    // true, false or null.
    bool readLiteral(Kind *literal);
    // Any value, checked and passed over.
    bool skipValue();

private:
    bool fail();
    // Most values of an answer follow their "," or ":" at once: one test for that case.
    void skipWhiteSpace()
    {
        if (m_pos == m_end || static_cast<unsigned char>(*m_pos) <= ' ')
            skipWhiteSpaceRun();
    }
    void skipWhiteSpaceRun();
    // Moves over a string's content from the opening quote on; plain is true when it is
    // ASCII without escapes, and then begin..end is the text.
    bool scanString(const char **begin, const char **end, bool *plain);
    void decodeString(const char *begin, const char *end, QString *text) const;
    bool scanNumber(const char **begin, bool *integral);
    bool expectWord(QByteArrayView word);
    QString sharedText(QByteArrayView latin1);

    const char *m_pos;
    const char *m_end;
    int m_depth = 0;
    bool m_failed = false;
    QByteArray m_keyBuffer; // a name that had escapes, decoded
    ShortTextTable m_sharedTexts;
};

#pragma once

#include <QSet>
#include <QString>

namespace standin {

// The language and country codes a new research may name: the lists the app offers
// (src/research/KeywordChoices.json, built into this library too). Like the service, it takes a
// code in either case ("US", "us").
class ResearchChoices
{
public:
    // Read once from the built-in data.
    static const ResearchChoices &offered();

    bool hasLanguage(const QString &code) const { return m_languages.contains(code.toLower()); }
    bool hasCountry(const QString &code) const { return m_countries.contains(code.toLower()); }
    qsizetype languageCount() const { return m_languages.size(); }
    qsizetype countryCount() const { return m_countries.size(); }

private:
    ResearchChoices();

    QSet<QString> m_languages;
    QSet<QString> m_countries;
};

} // namespace standin

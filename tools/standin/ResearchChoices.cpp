#include "ResearchChoices.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace standin {

namespace {

QSet<QString> codesOf(const QJsonArray &entries)
{
    QSet<QString> codes;
    for (const QJsonValue &entry : entries)
        codes.insert(entry.toObject().value("code").toString().toLower());
    codes.remove(QString());
    return codes;
}

} // namespace

ResearchChoices::ResearchChoices()
{
    QFile file(":/standin/KeywordChoices.json");
    // The data is built in: failing to read it is a broken build, not a runtime condition.
    const bool opened = file.open(QIODevice::ReadOnly);
    Q_ASSERT_X(opened, "ResearchChoices", "the built-in KeywordChoices.json is missing");
    if (!opened)
        return;
    const QJsonObject lists = QJsonDocument::fromJson(file.readAll()).object();
    m_languages = codesOf(lists.value("languages").toArray());
    m_countries = codesOf(lists.value("countries").toArray());
}

const ResearchChoices &ResearchChoices::offered()
{
    static const ResearchChoices choices;
    return choices;
}

} // namespace standin

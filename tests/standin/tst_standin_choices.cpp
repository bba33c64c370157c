// The stand-in's check of the language and country of a new research against the lists the
// app offers (the same built-in data).

#include "HttpRequest.h"
#include "KeywordService.h"
#include "ResearchChoices.h"
#include "StandInData.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QUrlQuery>

using namespace standin;

namespace {

// addKeyword as the app sends it: a form POST.
HttpRequest addKeyword(
    const QString &user, const QString &pass, const QString &language, const QString &country)
{
    QUrlQuery form;
    form.addQueryItem("user", user);
    form.addQueryItem("pass", pass);
    form.addQueryItem("phrase", "desk lamp");
    form.addQueryItem("website", "0");
    form.addQueryItem("language", language);
    form.addQueryItem("country", country);
    HttpRequest request;
    request.method = "POST";
    request.target = "/api.json/orvane/2/keywords";
    request.version = "HTTP/1.1";
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    // FullyEncoded percent-encodes the space, so the phrase travels as desk%20lamp. No
    // Content-Length is set, because the request goes to the service as an object and not as bytes
    // on a connection.
    request.body = form.toString(QUrl::FullyEncoded).toUtf8();
    return request;
}

// Calls the service directly and keeps only the JSON body of its reply. A body that is not a JSON
// object comes back as an empty object, which reads as success false and errorCode 0. No row below
// expects that pair, so such a reply fails the test.
QJsonObject answer(KeywordService &service, const QString &language, const QString &country,
    const QString &user = seed::demoUser, const QString &pass = seed::demoPassword)
{
    return QJsonDocument::fromJson(service.answer(addKeyword(user, pass, language, country)).body)
        .object();
}

// Reads the codes from the built-in resource, in file order. A file that can't be opened, or a
// list name it doesn't hold, gives an empty list, so a caller must check the size before it loops.
QStringList codesOf(const QString &list)
{
    QFile file(":/standin/KeywordChoices.json");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList codes;
    for (const QJsonValue &entry :
        QJsonDocument::fromJson(file.readAll()).object().value(list).toArray())
        codes << entry.toObject().value("code").toString();
    return codes;
}

} // namespace

class StandInChoicesTest : public QObject
{
    Q_OBJECT

private slots:
    // A row with errorCode 0 expects success and an empty message. The other rows expect the exact
    // text, so a change of wording in the service must be made here too.
    void codesAreChecked_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("country");
        QTest::addColumn<int>("errorCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("offered") << "en"
                                 << "US" << 0 << "";
        // Upper case for the language and lower case for the country, so both lookups have to
        // ignore case.
        QTest::newRow("either case") << "DE"
                                     << "at" << 0 << "";
        QTest::newRow("unknown language")
            << "tlh"
            << "US" << 422
            << "Researches are not offered in this language. Please choose another one.";
        // US is accepted as a country in the first row, so this row fails if the two lists are
        // ever searched as one.
        QTest::newRow("a country code as language")
            << "US"
            << "US" << 422
            << "Researches are not offered in this language. Please choose another one.";
        QTest::newRow("unknown country")
            << "en"
            << "XX" << 422
            << "Researches are not offered for this country. Please choose another one.";
        QTest::newRow("a language name") << "English"
                                         << "US" << 422
                                         << "Researches are not offered in this language. "
                                            "Please choose another one.";
        // An empty country has a message of its own and must not fall through to the one for an
        // unknown country.
        QTest::newRow("no country") << "en"
                                    << "" << 422 << "Please choose a country.";
    }

    void codesAreChecked()
    {
        QFETCH(QString, language);
        QFETCH(QString, country);
        QFETCH(int, errorCode);
        QFETCH(QString, message);
        // A new service for each row, so a keyword accepted in one row can't influence the next.
        KeywordService service;
        const QJsonObject json = answer(service, language, country);
        QCOMPARE(json["success"].toBool(), errorCode == 0);
        QCOMPARE(json["errorCode"].toInt(), errorCode);
        QCOMPARE(json["errorMessage"].toString(), message);
    }

    void everyOfferedCodeIsAccepted()
    {
        const QStringList languages = codesOf("languages");
        const QStringList countries = codesOf("countries");
        // These sizes keep the loops below from passing without a single request when the resource
        // is missing or its keys have changed.
        QVERIFY(languages.size() >= 30);
        QCOMPARE(countries.size(), 249);
        // Equal counts show that the app's lists neither drop nor repeat an entry of the resource;
        // the codes themselves are not compared here.
        QCOMPARE(ResearchChoices::offered().languageCount(), languages.size());
        QCOMPARE(ResearchChoices::offered().countryCount(), countries.size());
        KeywordService service;
        // One list varies while the other code stays fixed, which tries each code once without
        // sending all the pairs. The code is the failure message, since the loop stops at the
        // first one refused.
        for (const QString &language : languages)
            QVERIFY2(answer(service, language, "US")["success"].toBool(), qPrintable(language));
        for (const QString &country : countries)
            QVERIFY2(answer(service, "en", country)["success"].toBool(), qPrintable(country));
    }

    void thePlanIsCheckedFirst()
    {
        KeywordService service;
        // Both codes are unknown and would give 422 for the demo user. Getting 400 for the limited
        // user shows that the plan is looked at before either code.
        const QJsonObject json
            = answer(service, "tlh", "XX", seed::limitedUser, seed::limitedPassword);
        QCOMPARE(json["errorCode"].toInt(), 400);
    }
};

QTEST_GUILESS_MAIN(StandInChoicesTest)
#include "tst_standin_choices.moc"

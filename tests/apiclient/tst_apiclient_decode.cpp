// How answers become entities: the decoder's rules on hand-made bodies, and the service's
// real answers decoded through the client, row by row against the JSON they came from.

#include "StandInClient.h"
#include "StandInData.h"
#include "core/datamodel/Entity.h"
#include "core/datamodel/EntityClass.h"
#include "core/datamodel/ObservableList.h"
#include "core/network/ApiAnswers.h"
#include "core/service/JsonEntityDecoder.h"
#include "core/valueObjects/Entities.h"
#include "core/valueObjects/GetAccountResponse.h"
#include "core/valueObjects/GetKeywordsResponse.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTest>

using datamodel::EntityPtr;
namespace seed = standin::seed;

using Expectations = QList<std::pair<QString, QVariant>>;

// Qt Test runs the private slots in the order they are declared, with initTestCase before the
// tests. A slot whose name ends in _data fills the table for the slot named without that ending,
// which then runs once for each row. The client and its service are members, so the tests that ask
// the service share one running instance.
class ApiClientDecodeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void decodeRules_data();
    void decodeRules();
    void unreadableAnswers_data();
    void unreadableAnswers();
    void readableJson_data();
    void readableJson();
    void damagedAnswersAgreeWithQt();
    void collectionsKeepArrayOrder();
    void repeatedTextsKeepTheirValues();
    void everyAnswerIsNewAndUnvalidated();
    void jsonValueAsItIs_data();
    void jsonValueAsItIs();
    void jsonValueReadAsStrictlyAsEntities_data();
    void jsonValueReadAsStrictlyAsEntities();
    void entityBudget_data();
    void entityBudget();
    void answerAsChecksTheClass();
    void serviceAnswers();
    void largeResultListMatchesItsJson();
    void keywordListMatchesItsJson();

private:
    QByteArray rawAnswer(const QString &pathAndQuery);

    StandInClient m_client;
};

namespace {

// The registry's pointer is dereferenced unchecked, so the name must be a registered type. A test
// that takes its type name from a table column and wants a readable failure has to look it up
// itself, as entityBudget does.
const datamodel::EntityClass &entityClass(const QString &typeName)
{
    return *valueObjects::entityRegistry().find(typeName);
}

// Null means that the decoder refused the body; the tests of unreadable and damaged answers rely
// on that.
EntityPtr decode(const QString &typeName, const QByteArray &body)
{
    return JsonEntityDecoder::shared().decodeEntity(body, entityClass(typeName));
}

// A value inside an entity: "data.user" follows a reference, "data.2.uid" a list's item.
QVariant valueAt(const EntityPtr &root, const QString &path)
{
    // The root is wrapped in a variant first, so that the loop can treat it like any value nested
    // further down.
    QVariant current = datamodel::entityVariant(root);
    // For "data.2.uid" the steps read the root's data, then item 2 of that list, then the uid of
    // that item. A step below a value that is neither entity nor list returns a text naming the
    // step, so the comparison fails with a readable message. A step into a list must be a number:
    // toInt turns anything else into 0, which would read the first item.
    for (const QString &step : path.split('.')) {
        if (datamodel::Entity *entity = datamodel::entityFromVariant(current))
            current = entity->value(step);
        else if (datamodel::ObservableList *list = datamodel::listFromVariant(current))
            current = list->at(step.toInt());
        else
            return QStringLiteral("<nothing at %1>").arg(step);
    }
    return current;
}

// Same type and same value: false and 0 differ, and so do "" and null.
bool same(const QVariant &a, const QVariant &b)
{
    // The types are compared as well because QVariant's own == converts between numeric types and
    // would call false equal to 0.
    return a.metaType() == b.metaType() && a == b;
}

QString describe(const QVariant &value)
{
    QString text;
    // The debug form names the type along with the value, so a failure between false and 0 shows
    // what differs.
    QDebug(&text) << value;
    return text;
}

// The decoding rules applied to Qt's own reading of the same JSON, as a second opinion: the
// first difference between it and the entity, or an empty text.
QString differenceFromJson(const datamodel::Entity &entity, const QJsonObject &object)
{
    // The walk follows the properties of the entity's class, not the keys of the JSON. Unknown
    // keys are therefore passed over, and an absent key gives an undefined QJsonValue, which fails
    // each kind test below and leaves the default as the expected value.
    const datamodel::EntityClass &entityClass = entity.entityClass();
    for (int index = 0; index < entityClass.propertyCount(); ++index) {
        const datamodel::PropertySpec &property = entityClass.property(index);
        const QJsonValue json = object.value(property.name);
        const QVariant actual = entity.value(index);
        QVariant expected;
        switch (property.kind) {
        case datamodel::PropertyKind::Int:
            // toInt(0) gives 0 for a number that is not whole or does not fit into an int, so 1.5
            // and 2147483648 are both expected as 0.
            expected = json.isDouble() ? json.toInt(0) : 0;
            break;
        case datamodel::PropertyKind::Boolean:
            // Nothing is converted to a boolean: the text "true" and the number 1 are both
            // expected as false.
            expected = json.isBool() && json.toBool();
            break;
        case datamodel::PropertyKind::Text:
            // An empty text is expected as a valid variant holding "", anything but a text as an
            // invalid one; same() tells the two apart.
            expected = json.isString() ? QVariant(json.toString()) : QVariant();
            break;
        case datamodel::PropertyKind::Entity:
            // For any other JSON kind, expected stays invalid, and the comparison after the switch
            // then demands that the property holds nothing.
            if (!json.isObject())
                break;
            if (!datamodel::entityFromVariant(actual))
                return property.name + ": no entity";
            // Each level puts its property name in front of the inner difference, so the message
            // carries the whole path from the root.
            if (QString inner
                = differenceFromJson(*datamodel::entityFromVariant(actual), json.toObject());
                !inner.isEmpty())
                return property.name + "." + inner;
            // The nested entity has been compared by now; going on to same() would hold it against
            // an expected value that was never set.
            continue;
        case datamodel::PropertyKind::Collection: {
            if (!json.isArray())
                break;
            const datamodel::ObservableList *list = datamodel::listFromVariant(actual);
            if (!list)
                return property.name + ": no list";
            // Counts decoded items, not array positions, since elements that are no objects are
            // left out of the list. For [{}, "x", {}] the objects at positions 0 and 2 are
            // compared with items 0 and 1.
            qsizetype item = 0;
            for (const QJsonValue element : json.toArray()) {
                if (!element.isObject())
                    continue;
                // Tested before entityAt, so a list that is too short is reported rather than read
                // past its end.
                if (item == list->size())
                    return property.name + ": too few items";
                // The inner text is filled in last: a percent sign with a digit in it would
                // otherwise be taken for a placeholder by a later arg().
                if (QString inner = differenceFromJson(*list->entityAt(item), element.toObject());
                    !inner.isEmpty())
                    return QStringLiteral("%1.%2.%3").arg(property.name).arg(item).arg(inner);
                ++item;
            }
            // Items left over after the last object are a difference too; the loop alone would not
            // notice them.
            if (item != list->size())
                return property.name + ": too many items";
            continue;
        }
        }
        if (!same(actual, expected))
            return property.name + ": " + describe(actual) + ", expected " + describe(expected);
    }
    return {};
}

} // namespace

void ApiClientDecodeTest::initTestCase()
{
    // When this fails, Qt Test runs none of the tests, and the service's own error text says why.
    QVERIFY2(m_client.start(), qPrintable(m_client.service.errorString()));
}

void ApiClientDecodeTest::decodeRules_data()
{
    // Expectations pair a path for valueAt with the value wanted there. Properties that a row does
    // not list are not checked.
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<Expectations>("expected");

    const QString account = "valueObjects.GetAccountResponse";
    const QString added = "valueObjects.AddKeywordResponse";
    // An invalid variant: what an absent text, entity or list reads as.
    const QVariant null;

    // A missing success reads as false, so an answer that lacks it can't pass for an accepted one.
    QTest::newRow("getAccount without success: refused")
        << account << QByteArray(R"({"errorMessage":"Try again."})")
        << Expectations {{"success", false}, {"errorMessage", "Try again."}, {"data", null}};
    QTest::newRow("addKeyword without errorCode: 0")
        << added << QByteArray(R"({"success":false,"errorMessage":"No."})")
        << Expectations {{"errorCode", 0}, {"uid", 0}, {"errorMessage", "No."}};
    QTest::newRow("empty object: every default")
        << added << QByteArray("{}")
        << Expectations {{"success", false}, {"errorCode", 0}, {"uid", 0}, {"errorMessage", null}};
    // QString("") is empty but not null, and the variant around it is valid, unlike the one for an
    // absent text.
    QTest::newRow("empty text is not absent") << account << QByteArray(R"({"errorMessage":""})")
                                              << Expectations {{"errorMessage", QString("")}};
    QTest::newRow("all kinds as sent")
        << added
        << QByteArray(
               R"({"success":true,"errorMessage":"Upgrade first.","errorCode":400,"uid":-7})")
        << Expectations {{"success", true}, {"errorMessage", "Upgrade first."}, {"errorCode", 400},
               {"uid", -7}};
    // Each value here looks convertible or nearly so, such as "400" for an integer or 404 for a
    // text. The decoder converts none of them and still accepts the rest of the answer.
    QTest::newRow("wrong kinds keep the defaults")
        << added
        << QByteArray(R"({"success":"true","errorMessage":404,"errorCode":"400","uid":[1]})")
        << Expectations {{"success", false}, {"errorMessage", null}, {"errorCode", 0}, {"uid", 0}};
    QTest::newRow("JSON null is no value")
        << added << QByteArray(R"({"success":null,"errorMessage":null,"errorCode":null})")
        << Expectations {{"success", false}, {"errorMessage", null}, {"errorCode", 0}};
    // 2147483648 is one more than the largest 32-bit integer and 1.5 is not whole. Both become 0
    // instead of wrapping round or being cut to 1.
    QTest::newRow("integers: whole and 32-bit only")
        << added << QByteArray(R"({"errorCode":2147483648,"uid":1.5})")
        << Expectations {{"errorCode", 0}, {"uid", 0}};
    // 2147483647.0 counts as whole although it is written with a fraction: the value decides, not
    // the spelling.
    QTest::newRow("integers: the 32-bit ends")
        << added << QByteArray(R"({"errorCode":-2147483648,"uid":2147483647.0})")
        << Expectations {{"errorCode", INT_MIN}, {"uid", INT_MAX}};
    // One key differs by its capital letter, the other by a blank at its end, and neither may set
    // success.
    QTest::newRow("unknown keys ignored, names compared exactly")
        << account << QByteArray(R"({"Success":true,"success ":true,"extra":{"a":1}})")
        << Expectations {{"success", false}};
    // In the raw string the backslashes reach the decoder as they stand. The last two escapes are
    // a surrogate pair and together make one character.
    QTest::newRow("escapes in texts")
        << account << QByteArray(R"({"errorMessage":"a\"b\\c\n\u00e9\ud83c\udf45"})")
        << Expectations {{"errorMessage", QString::fromUtf8("a\"b\\c\né🍅")}};
    QTest::newRow("nested entity")
        << account
        << QByteArray(R"({"success":true,"errorMessage":"","data":{"forename":"Ada",)"
                      R"("lastname":"Lovelace","user":"ada","plan":"pro"}})")
        << Expectations {{"success", true}, {"data.forename", "Ada"}, {"data.lastname", "Lovelace"},
               {"data.user", "ada"}};
    // An empty object still yields an entity. Were data null here, valueAt would return its
    // "nothing at" text and the row would fail.
    QTest::newRow("nested entity with absent keys")
        << account << QByteArray(R"({"data":{}})")
        << Expectations {{"data.forename", null}, {"data.user", null}};
    // The rows of a list usually write their keys alike; every row is read by its own keys.
    const QString results = "valueObjects.GetResultsResponse";
    // Row 1 has no niche and must read 0, not the 7 of the row before it. Row 2 sends uid twice, 3
    // and then 4, and the later value counts.
    QTest::newRow("list rows with keys in other orders")
        << results
        << QByteArray(R"({"data":[{"uid":1,"cpc":"a","niche":7},{"cpc":"b","uid":2},)"
                      R"({"niche":9,"uid":3,"uid":4},{"cpc":"d"}]})")
        << Expectations {{"data.0.uid", 1}, {"data.0.cpc", "a"}, {"data.0.niche", 7},
               {"data.1.uid", 2}, {"data.1.cpc", "b"}, {"data.1.niche", 0}, {"data.2.uid", 4},
               {"data.2.niche", 9}, {"data.2.cpc", null}, {"data.3.uid", 0}, {"data.3.cpc", "d"}};
    // "cpcx" and "cp" are one letter longer and shorter than "cpc" and come after it in their
    // rows, so a comparison by beginning or by length alone would overwrite the right value.
    QTest::newRow("list rows: escaped names, spaces, longer and shorter names")
        << results
        << QByteArray(R"({"data":[{"uid":1,"cpc":"a"},{"uid":5 , "cpc" :"x","cpcx":"y"},)"
                      R"({"uid":6,"cpc":"z","cp":"w"}]})")
        << Expectations {
               {"data.1.uid", 5}, {"data.1.cpc", "x"}, {"data.2.uid", 6}, {"data.2.cpc", "z"}};
    // The array does hold an object, but it is not unpacked: data stays null while success is
    // still read.
    QTest::newRow("nested entity of the wrong kind")
        << account << QByteArray(R"({"success":true,"data":[{"user":"ada"}]})")
        << Expectations {{"success", true}, {"data", null}};
}

void ApiClientDecodeTest::decodeRules()
{
    QFETCH(QString, typeName);
    QFETCH(QByteArray, body);
    QFETCH(Expectations, expected);

    const EntityPtr entity = decode(typeName, body);
    QVERIFY(entity);
    // The entity must report the very class that was asked for, or the property names below would
    // be looked up in another one.
    QCOMPARE(entity->entityClass().typeName(), typeName);
    for (const auto &[path, value] : expected) {
        const QVariant actual = valueAt(entity, path);
        QVERIFY2(same(actual, value),
            qPrintable(path + ": " + describe(actual) + ", expected " + describe(value)));
    }
}

void ApiClientDecodeTest::unreadableAnswers_data()
{
    // Every body in this table has to be refused as a whole. Several hold a valid "success":true
    // before or after the damage, and even then no partly filled entity may come back.
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("blanks") << QByteArray(" \n ");
    QTest::newRow("array at the top") << QByteArray(R"([{"success":true}])");
    QTest::newRow("text at the top") << QByteArray(R"("success")");
    QTest::newRow("number at the top") << QByteArray("1");
    QTest::newRow("null at the top") << QByteArray("null");
    QTest::newRow("cut short") << QByteArray(R"({"success":true,"errorMessage":"x)");
    QTest::newRow("two objects") << QByteArray(R"({"success":true} {"success":false})");
    QTest::newRow("HTML") << QByteArray("<html><body>Service unavailable</body></html>");
    // These rows use ordinary literals, where the compiler turns \xff into a single byte; in a raw
    // string the decoder would get the backslash and letters instead.
    QTest::newRow("not UTF-8") << QByteArray("{\"errorMessage\":\"\xff\xfe\"}");
    // The first two bytes of a three-byte sequence, with the closing quote where the third should
    // be.
    QTest::newRow("UTF-8 cut short") << QByteArray("{\"errorMessage\":\"\xe2\x82\"}");
    // A slash spread over two bytes although one is enough, a form that UTF-8 forbids.
    QTest::newRow("UTF-8, overlong") << QByteArray("{\"errorMessage\":\"\xc0\xaf\"}");
    // These three bytes would stand for U+D800, which UTF-8 may not carry. The same code unit
    // written as a JSON escape is accepted, see readableJson.
    QTest::newRow("UTF-8, a surrogate") << QByteArray("{\"errorMessage\":\"\xed\xa0\x80\"}");
    // Stands for U+110000, the first value past the end of Unicode.
    QTest::newRow("UTF-8, past U+10FFFF") << QByteArray("{\"errorMessage\":\"\xf4\x90\x80\x80\"}");
    QTest::newRow("not UTF-8 in a key") << QByteArray("{\"\xff\":1}");
    QTest::newRow("control character in a text") << QByteArray("{\"errorMessage\":\"a\tb\"}");
    // A raw string, so the decoder itself meets \x, which is not among JSON's escapes.
    QTest::newRow("unknown escape") << QByteArray(R"({"errorMessage":"\x41"})");
    QTest::newRow("short unicode escape") << QByteArray(R"({"errorMessage":"\u004"})");
    QTest::newRow("number without digits after the point") << QByteArray(R"({"success":1.})");
    QTest::newRow("number starting with a point") << QByteArray(R"({"uid":.5})");
    QTest::newRow("number with a leading zero") << QByteArray(R"({"uid":01})");
    QTest::newRow("number with a plus") << QByteArray(R"({"uid":+1})");
    QTest::newRow("number without exponent digits") << QByteArray(R"({"uid":1e})");
    QTest::newRow("NaN") << QByteArray(R"({"uid":NaN})");
    QTest::newRow("literal cut short") << QByteArray(R"({"success":tru})");
    QTest::newRow("literal in capitals") << QByteArray(R"({"success":True})");
    QTest::newRow("comma before the end") << QByteArray(R"({"success":true,})");
    QTest::newRow("comma ending an ignored array") << QByteArray(R"({"extra":[1,2,]})");
    QTest::newRow("missing colon") << QByteArray(R"({"success" true})");
    QTest::newRow("missing comma") << QByteArray(R"({"success":true "uid":1})");
    QTest::newRow("single quotes") << QByteArray("{'success':true}");
    // The content of an unknown key is dropped but still has to be valid JSON; skipping it by
    // counting brackets would let this through.
    QTest::newRow("bad JSON in an ignored key")
        << QByteArray(R"({"extra":[{"a":}],"success":true})");
    QTest::newRow("bad JSON in a value of the wrong kind")
        << QByteArray(R"({"errorMessage":[1 2],"success":true})");
    QTest::newRow("something after the object") << QByteArray(R"({"success":true}x)");
    // The object takes 16 bytes and the NUL is the 17th. The length is given because QByteArray
    // would otherwise stop at the NUL and the body would be a valid one.
    QTest::newRow("a NUL after the object") << QByteArray("{\"success\":true}\0", 17);
    // The brackets are balanced, so the depth alone is the reason for refusal. A reader that
    // recursed without a limit could run out of stack here.
    QTest::newRow("nested past any sensible depth")
        << "{\"extra\":" + QByteArray(100000, '[') + QByteArray(100000, ']') + "}";
}

void ApiClientDecodeTest::unreadableAnswers()
{
    QFETCH(QByteArray, body);
    QVERIFY(!decode("valueObjects.GetAccountResponse", body));
}

void ApiClientDecodeTest::readableJson_data()
{
    // The other side of unreadableAnswers: unusual bodies that are valid, or are accepted all the
    // same, and must not be refused by a stricter reader.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<Expectations>("expected");

    QTest::newRow("white space everywhere")
        << QByteArray(" \t\r\n{ \"errorCode\" :\n 400 , \"success\"\t:\rtrue } \n")
        << Expectations {{"errorCode", 400}, {"success", true}};
    // The three bytes before the object are the UTF-8 byte order mark, which is skipped.
    QTest::newRow("byte order mark")
        << QByteArray("\xEF\xBB\xBF{\"errorCode\":400}") << Expectations {{"errorCode", 400}};
    // 4e2 is 400 and -0 is 0; an exponent or a sign does not make a whole number unfit for an
    // integer.
    QTest::newRow("numbers by value") << QByteArray(R"({"errorCode":4e2,"uid":-0})")
                                      << Expectations {{"errorCode", 400}, {"uid", 0}};
    // The number is well formed, so the answer stays readable and only this property falls back to
    // 0.
    QTest::newRow("a number too large for a double")
        << QByteArray(R"({"errorCode":1e400,"success":true})")
        << Expectations {{"errorCode", 0}, {"success", true}};
    QTest::newRow("every escape") << QByteArray(
        R"({"errorMessage":"\"\\\/\b\f\n\r\t\u0041\u00DF"})")
                                  << Expectations {
                                         {"errorMessage", QString("\"\\/\b\f\n\r\tA\u00DF")}};
    // JSON's grammar allows half of a surrogate pair as an escape. It is kept as one QChar,
    // neither replaced nor dropped.
    QTest::newRow("a lone surrogate escape stays as it is")
        << QByteArray(R"({"errorMessage":"a\ud800b"})")
        << Expectations {{"errorMessage", QString('a') + QChar(0xD800) + 'b'}};
    // The four characters take one, two, three and four bytes.
    QTest::newRow("UTF-8 of every length")
        << QByteArray("{\"errorMessage\":\"a\xc3\xa9\xe2\x82\xac\xf0\x9f\x8d\x85\"}")
        << Expectations {{"errorMessage", QString::fromUtf8("aé€🍅")}};
    QTest::newRow("escaped key") << QByteArray(R"({"error\u0043ode":400})")
                                 << Expectations {{"errorCode", 400}};
    // The last value counts even when it is of the wrong kind: success is first true, then "yes",
    // and ends as false rather than keeping the earlier value.
    QTest::newRow("a key that comes twice counts last")
        << QByteArray(R"({"errorCode":400,"success":true,"errorCode":401,"success":"yes"})")
        << Expectations {{"errorCode", 401}, {"success", false}};
    // Together with the 100000 levels refused in unreadableAnswers, this puts the decoder's depth
    // limit somewhere above 400.
    QTest::newRow("deep but not too deep")
        << "{\"extra\":" + QByteArray(400, '[') + QByteArray(400, ']') + ",\"errorCode\":1}"
        << Expectations {{"errorCode", 1}};
}

void ApiClientDecodeTest::readableJson()
{
    QFETCH(QByteArray, body);
    QFETCH(Expectations, expected);

    // All rows are read as this one class, so expectations may name only its properties.
    const EntityPtr entity = decode("valueObjects.AddKeywordResponse", body);
    QVERIFY(entity);
    for (const auto &[path, value] : expected) {
        const QVariant actual = valueAt(entity, path);
        QVERIFY2(same(actual, value),
            qPrintable(path + ": " + describe(actual) + ", expected " + describe(value)));
    }
}

// Damaged copies of an answer: what is read at all is also JSON to Qt's reader, and it is read
// as Qt reads it.
void ApiClientDecodeTest::damagedAnswersAgreeWithQt()
{
    // Holds something of each sort the decoder treats apart: a list, escapes, a surrogate pair, a
    // negative number, empty texts and an unknown key with nested values.
    const QByteArray original
        = R"({"success":true,"data":[{"uid":1,"keyword":"caf\u00e9 \ud83c\udf45",)"
          R"("group":"","complete":false},{"uid":-2,"keyword":"x y","group":"G",)"
          R"("complete":true,"extra":[1,2.5,-0.0,{"a":null}]}],"errorMessage":"\u00e9"})";
    // Mostly characters that mean something in JSON, so that many damaged copies stay readable;
    // the last few are a control character and bytes that are not valid UTF-8 by themselves.
    const char alphabet[] = "{}[],:\"\\ 0123456789-.tfnrule\x01\x80\xc3\xa9";
    // The fixed seed makes each run damage the answer in the same way, so a failure can be
    // repeated.
    QRandomGenerator random(20240531);
    int readable = 0;
    for (int round = 0; round < 20000; ++round) {
        QByteArray body = original;
        // The upper bound is exclusive: one to three changes per round.
        for (int change = random.bounded(1, 4); change > 0; --change) {
            // The size is asked anew for each change, since the one before may have removed or
            // inserted a byte.
            const int at = random.bounded(int(body.size()));
            // The 1 taken off leaves out the NUL that ends the literal.
            const char byte = alphabet[random.bounded(int(sizeof(alphabet) - 1))];
            switch (random.bounded(3)) {
            case 0:
                body[at] = byte;
                break;
            case 1:
                body.remove(at, 1);
                break;
            default:
                body.insert(at, byte);
                break;
            }
        }
        const EntityPtr entity = decode("valueObjects.GetKeywordsResponse", body);
        // A refusal is not held against Qt, whose reader accepts some bodies that this decoder
        // refuses. The comparison runs one way: what is read here must be read by Qt too, and
        // alike.
        if (!entity)
            continue;
        ++readable;
        const QJsonDocument qt = QJsonDocument::fromJson(body);
        QVERIFY2(qt.isObject(), body.constData());
        const QString difference = differenceFromJson(*entity, qt.object());
        QVERIFY2(difference.isEmpty(), qPrintable(difference + " in " + body));
    }
    QVERIFY(readable > 1000); // the damage left enough answers readable to compare
}

void ApiClientDecodeTest::collectionsKeepArrayOrder()
{
    // Six elements, of which four are objects. The uids 30, 5 and 17 are in no sorted order, so a
    // list sorted by uid in either direction would show.
    const EntityPtr answer = decode("valueObjects.GetKeywordsResponse",
        R"({"success":true,"data":[{"uid":30,"group":"Archive"},{"uid":5,"keyword":"b",)"
        R"("complete":true},"not an entity",{"uid":17,"keyword":"a","extra":1},null,{}]})");
    QVERIFY(answer);
    const auto *list = datamodel::listFromVariant(valueAt(answer, "data"));
    QVERIFY(list);
    QCOMPARE(list->size(), 4); // the text and the null are left out
    QCOMPARE(valueAt(answer, "data.0.uid"), 30);
    QCOMPARE(valueAt(answer, "data.0.group"), "Archive");
    QCOMPARE(valueAt(answer, "data.1.uid"), 5);
    QCOMPARE(valueAt(answer, "data.1.complete"), true);
    QCOMPARE(valueAt(answer, "data.2.uid"), 17);
    // The last item comes from the empty object: it is kept, with the defaults, while the text and
    // the null before it leave no gap in the numbering.
    QCOMPARE(valueAt(answer, "data.3.uid"), 0);
    QVERIFY(!valueAt(answer, "data.3.keyword").isValid());
    for (qsizetype i = 0; i < list->size(); ++i)
        QCOMPARE(list->entityAt(i)->entityClass().typeName(), "valueObjects.Keyword");

    // An empty array gives a list without items. An absent key or a value of another kind, as in
    // the next two answers, gives no list at all, so code that reads data has to expect both.
    const EntityPtr empty = decode("valueObjects.GetResultsResponse", R"({"data":[]})");
    QVERIFY(datamodel::listFromVariant(valueAt(empty, "data")));
    QVERIFY(datamodel::listFromVariant(valueAt(empty, "data"))->isEmpty());
    const EntityPtr absent = decode("valueObjects.GetResultsResponse", R"({"success":true})");
    QVERIFY(!valueAt(absent, "data").isValid());
    const EntityPtr wrongKind = decode("valueObjects.GetResultsResponse", R"({"data":{"uid":1}})");
    QVERIFY(!valueAt(wrongKind, "data").isValid());
}

// Short texts that come again are held once; each row still reads exactly what it was sent.
void ApiClientDecodeTest::repeatedTextsKeepTheirValues()
{
    const EntityPtr answer = decode("valueObjects.GetKeywordsResponse",
        R"({"data":[{"keyword":"a","group":""},{"keyword":"ab","group":"a"},)"
        R"({"keyword":"a","group":"\u0061"},{"keyword":"A"},{"keyword":""},)"
        R"({"keyword":"a seventeen chars","group":"a seventeen chars"}]})");
    QVERIFY(answer);
    const QStringList keywords = {"a", "ab", "a", "A", "", "a seventeen chars"};
    // A null QString marks a row that sends no group, and "" one that sends an empty group. The
    // isValid check in the loop depends on this difference.
    const QStringList groups = {"", "a", "a", QString(), QString(), "a seventeen chars"};
    for (qsizetype row = 0; row < keywords.size(); ++row) {
        const QString at = QStringLiteral("data.%1.").arg(row);
        const QVariant keyword = valueAt(answer, at + "keyword");
        const QVariant group = valueAt(answer, at + "group");
        QCOMPARE(keyword.toString(), keywords[row]);
        QCOMPARE(group.isValid(), !groups[row].isNull());
        QCOMPARE(group.toString(), groups[row]);
    }
    // A row changed later leaves the rows that shared its text as they were.
    const auto *list = datamodel::listFromVariant(valueAt(answer, "data"));
    // Row 2's keyword and row 1's group were sent as the same "a" that row 0 had until now.
    list->entityAt(0)->setValue(QStringLiteral("keyword"), QStringLiteral("changed"));
    QCOMPARE(valueAt(answer, "data.2.keyword").toString(), QStringLiteral("a"));
    QCOMPARE(valueAt(answer, "data.1.group").toString(), QStringLiteral("a"));
}

void ApiClientDecodeTest::everyAnswerIsNewAndUnvalidated()
{
    const QByteArray body = R"({"success":true,"data":[{"uid":1},{"uid":2}]})";
    // The counter covers all entities of the process, so only its change counts: decoding two
    // whole answers must not run a single validation routine.
    const quint64 runsBefore = datamodel::Entity::validationRoutineRuns();
    const EntityPtr first = decode("valueObjects.GetResultsResponse", body);
    const EntityPtr second = decode("valueObjects.GetResultsResponse", body);
    QCOMPARE(datamodel::Entity::validationRoutineRuns(), runsBefore);
    // The body is the same both times, yet the answers, their lists and their items must be
    // different objects. Otherwise a change made to one answer would show in the other.
    QVERIFY(first && second && first != second);
    QVERIFY(valueAt(first, "data") != valueAt(second, "data"));
    QVERIFY(datamodel::entityFromVariant(valueAt(first, "data.0"))
        != datamodel::entityFromVariant(valueAt(second, "data.0")));
}

void ApiClientDecodeTest::jsonValueAsItIs_data()
{
    QTest::addColumn<QByteArray>("body");
    // Where this is false, the value column is only a filler and is not compared.
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QJsonValue>("value");

    QTest::newRow("empty object") << QByteArray("{}") << true << QJsonValue(QJsonObject());
    QTest::newRow("object") << QByteArray(R"( {"success":true} )") << true
                            << QJsonValue(QJsonObject {{"success", true}});
    QTest::newRow("array") << QByteArray("[1,\"two\"]") << true
                           << QJsonValue(QJsonArray {1, "two"});
    QTest::newRow("true") << QByteArray("true") << true << QJsonValue(true);
    QTest::newRow("text") << QByteArray(R"("deleted")") << true << QJsonValue("deleted");
    QTest::newRow("number") << QByteArray("12.5") << true << QJsonValue(12.5);
    // A null that was sent is a readable value. It differs from a refusal, for which the optional
    // is empty.
    QTest::newRow("null") << QByteArray("null") << true << QJsonValue(QJsonValue::Null);
    QTest::newRow("nothing") << QByteArray("") << false << QJsonValue();
    // Put between brackets this would be a valid array, so a reader that wraps a bare value to
    // parse it must still notice that there are two.
    QTest::newRow("two values") << QByteArray("1,2") << false << QJsonValue();
    // Between brackets this becomes [1],[2], which is two arrays one after the other and not one
    // value.
    QTest::newRow("brackets that pair up outside") << QByteArray("1],[2") << false << QJsonValue();
    QTest::newRow("garbage") << QByteArray("<html>") << false << QJsonValue();
}

// delKeyword's answer is whatever JSON value the service sent.
void ApiClientDecodeTest::jsonValueAsItIs()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, readable);
    QFETCH(QJsonValue, value);

    const std::optional<QJsonValue> decoded = JsonEntityDecoder::decodeValue(body);
    QCOMPARE(decoded.has_value(), readable);
    // The optional may be dereferenced only when it holds a value; for the unreadable rows the
    // comparison above was the whole test.
    if (readable)
        QCOMPARE(*decoded, value);
}

// delKeyword's answer goes through the same reader as every other answer: what Qt's reader
// lets through and ours refuses is refused here too.
void ApiClientDecodeTest::jsonValueReadAsStrictlyAsEntities_data()
{
    // No row may contain something that Qt refuses as well: the test first checks that Qt accepts
    // the body, and fails if it doesn't.
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("no digits after the point") << QByteArray("2.");
    QTest::newRow("no digits before the point") << QByteArray(".2");
    QTest::newRow("a tab in a text") << QByteArray("\"a\tb\"");
    QTest::newRow("a line break in a text") << QByteArray("{\"a\":\"x\ny\"}");
    QTest::newRow("escape \\x") << QByteArray(R"(["\x41"])");
    QTest::newRow("escape \\U") << QByteArray(R"({"a":"\U0041"})");
}

void ApiClientDecodeTest::jsonValueReadAsStrictlyAsEntities()
{
    QFETCH(QByteArray, body);
    QJsonParseError error;
    // Wrapped in an array because some bodies are bare numbers or texts, while a JSON document is
    // read here with an array or object at its top.
    QJsonDocument::fromJson('[' + body + ']', &error);
    QCOMPARE(error.error, QJsonParseError::NoError); // the case is one that Qt lets through

    QVERIFY(!JsonEntityDecoder::decodeValue(body));
    // Without an entity class the answer is read as a plain JSON value, which is the way
    // delKeyword's answer goes.
    const DecodedAnswer asAnswer = JsonEntityDecoder::shared().decodeAnswer(body, nullptr);
    // Has to come before the next line, which dereferences the refusal.
    QVERIFY(refusalOf(asAnswer));
    QCOMPARE(refusalOf(asAnswer)->kind, CallFault::Kind::UnreadableAnswer);
    // The same text as the value of a known property. The number rows would be of the wrong kind
    // for errorMessage, which alone only leaves a default; the faulty spelling must still refuse
    // the whole answer.
    const QByteArray inAnswer = R"({"success":true,"errorMessage":)" + body + "}";
    QVERIFY(!decode("valueObjects.GetAccountResponse", inAnswer));
}

// Every entity, collection item and (for delKeyword) JSON value counts against the answer's
// budget; past it the call fails as too large, not as unreadable.
void ApiClientDecodeTest::entityBudget_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("answerType"); // empty for delKeyword's JSON value
    QTest::addColumn<bool>("tooLarge");

    const int budget = JsonEntityDecoder::maxEntities;
    // Builds an answer with count empty objects as its rows. The chop takes off the comma after
    // the last one, which would make the body unreadable instead of too large.
    const auto results = [](int count) {
        QByteArray rows = QByteArray("{},").repeated(count);
        rows.chop(1);
        return R"({"success":true,"data":[)" + rows + "]}";
    };
    // The answer itself counts as one entity, so budget - 1 rows use the budget up exactly and one
    // more row goes past it.
    QTest::newRow("results up to the budget")
        << results(budget - 1) << "valueObjects.GetResultsResponse" << false;
    QTest::newRow("one result past it")
        << results(budget) << "valueObjects.GetResultsResponse" << true;
    QTest::newRow("a million empty results")
        << results(1000000) << "valueObjects.GetKeywordsResponse" << true;
    // No entity is built for what an unknown key holds, so a million objects there leave the
    // budget untouched.
    QTest::newRow("objects skipped in an unknown key cost nothing")
        << R"({"extra":)" + results(1000000) + "}"
        << "valueObjects.GetResultsResponse" << false;
    QTest::newRow("values up to the budget")
        << results(budget - 3) << QString() << false; // the object, success, data and the rows
    QTest::newRow("a million empty objects as a value") << results(1000000) << QString() << true;
}

void ApiClientDecodeTest::entityBudget()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, answerType);
    QFETCH(bool, tooLarge);

    const datamodel::EntityClass *answerClass
        = answerType.isEmpty() ? nullptr : valueObjects::entityRegistry().find(answerType);
    // Catches a mistyped type name in the table: find would give null, and the row would quietly
    // be tested as a JSON value.
    QCOMPARE(!answerClass, answerType.isEmpty());
    const DecodedAnswer answer = JsonEntityDecoder::shared().decodeAnswer(body, answerClass);
    // Checks both directions at once: a body within the budget may not be refused for any reason.
    QCOMPARE(refusalOf(answer) != nullptr, tooLarge);
    if (tooLarge) {
        QCOMPARE(refusalOf(answer)->kind, CallFault::Kind::AnswerTooLarge);
        // decodeEntity and decodeValue return nothing on every refusal, so they report the size
        // limit through this flag. It starts as false to show that the call has set it.
        bool refusedAsTooLarge = false;
        if (answerClass)
            QVERIFY(
                !JsonEntityDecoder::shared().decodeEntity(body, *answerClass, &refusedAsTooLarge));
        else
            QVERIFY(!JsonEntityDecoder::decodeValue(body, &refusedAsTooLarge));
        QVERIFY(refusedAsTooLarge);
    }
}

void ApiClientDecodeTest::answerAsChecksTheClass()
{
    // An entity with nothing but defaults is enough, since answerAs goes by the class and not by
    // the content.
    const QVariant keywords
        = datamodel::entityVariant(decode("valueObjects.GetKeywordsResponse", "{}"));
    QVERIFY(answerAs<valueObjects::GetKeywordsResponse>(keywords));
    QVERIFY(!answerAs<valueObjects::GetAccountResponse>(keywords));
    // A JSON value and an empty variant hold no entity at all. The result is null for them as
    // well, so a caller needs one check for all these cases.
    QVERIFY(!answerAs<valueObjects::GetAccountResponse>(QVariant::fromValue(QJsonValue(true))));
    QVERIFY(!answerAs<valueObjects::GetAccountResponse>(QVariant()));
}

void ApiClientDecodeTest::serviceAnswers()
{
    OrvaneMobileAPI &api = *m_client.api;
    PendingCallHolder loginResult;

    const Outcome signedIn = await(loginResult, api.getAccount(seed::demoUser, seed::demoPassword));
    // Also null when the call ended in a fault or nothing came in time, because await then leaves
    // the answer empty.
    const auto account = answerAs<valueObjects::GetAccountResponse>(signedIn.answer);
    QVERIFY(account);
    QVERIFY(account->success());
    QCOMPARE(account->errorMessage(), "");
    QCOMPARE(valueAt(account, "data.user"), seed::demoUser);
    // The holder keeps the answer it announced, so it can still be read after the signal.
    QCOMPARE(loginResult.lastResult(), signedIn.answer);

    // A wrong password is no fault: it arrives as a normal answer with success false and a
    // message. The holder can be used again because await's connections end when it returns.
    const Outcome refused = await(loginResult, api.getAccount(seed::demoUser, "wrong"));
    const auto refusal = answerAs<valueObjects::GetAccountResponse>(refused.answer);
    QVERIFY(refusal);
    QVERIFY(!refusal->success());
    QCOMPARE(refusal->errorMessage(), "Wrong user name or password.");

    PendingCallHolder addKeywordResult;
    const Outcome limited = await(addKeywordResult,
        api.addKeyword(seed::limitedUser, seed::limitedPassword, "garden hose", 0, "en", "US"));
    // Read as a plain entity, with its properties asked for by name; a fault or a timeout would
    // give null here.
    const EntityPtr limitedAnswer = limited.answer.value<EntityPtr>();
    QVERIFY(limitedAnswer);
    QCOMPARE(limitedAnswer->value("success"), false);
    QCOMPARE(limitedAnswer->value("errorCode"), 400);

    PendingCallHolder delKeywordResult;
    const Outcome deleted = await(delKeywordResult,
        api.delKeyword(
            QString::number(seed::emptyResearchId), seed::demoUser, seed::demoPassword, "DELETE"));
    // This answer is a bare JSON value and not an entity, so it is compared with the whole object
    // the service sends.
    QCOMPARE(deleted.answer.value<QJsonValue>(), QJsonValue(QJsonObject {{"success", true}}));
}

QByteArray ApiClientDecodeTest::rawAnswer(const QString &pathAndQuery)
{
    PendingCallHolder holder;
    const QUrl url(m_client.service.apiOrigin().toString() + pathAndQuery);
    // The callback that normally decodes hands the body back untouched, so the bytes come through
    // the same network code as the decoded answers. After a fault or a timeout the result is an
    // empty array.
    const Outcome outcome = await(
        holder, m_client.network.get(url, [](const QByteArray &body) { return QVariant(body); }));
    return outcome.answer.toByteArray();
}

void ApiClientDecodeTest::largeResultListMatchesItsJson()
{
    const QString id = QString::number(seed::largeResearchId);
    const QByteArray raw
        = rawAnswer("/api.json/orvane/2/keywords/" + id + "/results?user=demo&pass=demo-pass");
    const QJsonArray rows = QJsonDocument::fromJson(raw).object().value("data").toArray();
    // Makes sure that the raw body really is the long list. With an error answer or an empty body,
    // the comparisons below would have little or nothing to compare.
    QCOMPARE(rows.size(), seed::largeResearchResultCount);

    PendingCallHolder getResultsResult;
    // A second request for the same list: the comparison needs the service to send the same rows
    // in the same order both times.
    const Outcome outcome
        = await(getResultsResult, m_client.api->getResults(id, seed::demoUser, seed::demoPassword));
    const EntityPtr answer = outcome.answer.value<EntityPtr>();
    QVERIFY(answer);
    QCOMPARE(answer->value("success"), true);
    QCOMPARE(datamodel::listFromVariant(answer->value("data"))->size(), rows.size());
    // Goes through every row and property of the list and stops at the first difference, which the
    // message gives with its row number.
    const QString difference = differenceFromJson(*answer, QJsonDocument::fromJson(raw).object());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void ApiClientDecodeTest::keywordListMatchesItsJson()
{
    const QByteArray raw = rawAnswer("/api.json/orvane/2/keywords?user=demo&pass=demo-pass");
    const QJsonArray rows = QJsonDocument::fromJson(raw).object().value("data").toArray();
    // A list of a few rows at least, so that the comparison below covers more than the outer
    // answer.
    QVERIFY(rows.size() > 3);

    PendingCallHolder getKeywordsResult;
    const Outcome outcome = await(
        getKeywordsResult, m_client.api->getKeywords(seed::demoUser, seed::demoPassword, 0));
    const auto answer = answerAs<valueObjects::GetKeywordsResponse>(outcome.answer);
    QVERIFY(answer);
    // Read through the typed accessor here, where the test of the large list asks for "data" by
    // name.
    QCOMPARE(answer->data()->size(), rows.size());
    const QString difference = differenceFromJson(*answer, QJsonDocument::fromJson(raw).object());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Runs with a QCoreApplication: the calls need an event loop but no window. The moc file is
// included after it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(ApiClientDecodeTest)
#include "tst_apiclient_decode.moc"

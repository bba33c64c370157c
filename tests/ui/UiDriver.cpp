/*
 * Drives the app's window from a test by looking items up by object name and sending them mouse
 * and key events. Nearly everything rests on one lookup that walks the visible item tree afresh at
 * each call, so no item pointer is kept between steps. Actions let the scene settle before they
 * return, and the waiting methods poll the same lookup until it succeeds or time runs out. The
 * lookups need the window, which exists only once the shell has been created and loaded.
 */
#include "UiDriver.h"

#include "StandInData.h"
#include "app/Shell.h"
#include "core/application/Main.h"
#include "core/navigation/BrowserOpener.h"
#include "core/navigation/Navigator.h"
#include "research/KeywordsView.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// An item can be visible to Qt Quick and still draw nothing, when it is fully transparent or has
// no area.
bool reallyVisible(const QQuickItem *item)
{
    return item->isVisible() && item->opacity() > 0 && item->width() > 0 && item->height() > 0;
}

// Scrolls the scrolling areas that hold the item until it is in view.
void reveal(QQuickItem *item)
{
    // Goes from the innermost area outwards; the item's place is measured anew for each area,
    // after the inner ones have moved it.
    for (QQuickItem *area = item->parentItem(); area; area = area->parentItem()) {
        if (!area->inherits("QQuickFlickable"))
            continue;
        const QRectF box = area->mapRectFromItem(item, QRectF(0, 0, item->width(), item->height()));
        const qreal top = area->property("originY").toReal();
        const qreal end
            = std::max(top, top + area->property("contentHeight").toReal() - area->height());
        qreal contentY = area->property("contentY").toReal();
        // Scrolls just far enough to show the bottom edge, but never pushes the top edge out. In
        // an area 400 high, an item from 450 to 500 scrolls by min(100, 450) = 100; one from 50 to
        // 600 scrolls by min(200, 50) = 50, which puts its top at the area's top.
        if (box.bottom() > area->height())
            contentY += std::min(box.bottom() - area->height(), box.top());
        else if (box.top() < 0)
            contentY += box.top();
        area->setProperty("contentY", std::clamp(contentY, top, end));
    }
}

// Depth first, the parent before its children, so the first match in child order wins when a name
// occurs twice. A hidden item, or one without area, rules out everything below it.
QQuickItem *findVisible(QQuickItem *root, const QString &objectName)
{
    if (!reallyVisible(root))
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findVisible(child, objectName))
            return found;
    }
    return nullptr;
}

} // namespace

UiDriver::UiDriver() = default;

UiDriver::~UiDriver()
{
    // Runs before the members are destroyed, so the shell goes while the fixture holding the app
    // it loaded is still there.
    delete m_shell;
}

bool UiDriver::start()
{
    m_fixture.start();
    m_shell = new Shell;
    if (!m_shell->load(app())) {
        qWarning() << m_shell->errors();
        return false;
    }
    // Connected before the wait for exposure, or the first frames would pass unchecked. An empty
    // function is not connected.
    if (m_onFrame)
        QObject::connect(window(), &QQuickWindow::frameSwapped, window(), m_onFrame);
    if (!QTest::qWaitForWindowExposed(window()))
        return false;
    settle(600); // the splash fades out
    return true;
}

QQuickWindow *UiDriver::window() const
{
    return m_shell ? m_shell->window() : nullptr;
}

QQuickItem *UiDriver::find(const QString &objectName) const
{
    QQuickItem *root = window()->contentItem()->parentItem();
    return findVisible(root ? root : window()->contentItem(), objectName);
}

bool UiDriver::startSignedIn()
{
    if (!m_fixture.startService())
        return false;
    m_fixture.storeCredentials(standin::seed::demoUser, standin::seed::demoPassword);
    // The wait looks items up in the window, so it may run only after a successful start.
    return start() && waitFor(QStringLiteral("keywordRow_0"));
}

bool UiDriver::tap(const QString &objectName)
{
    QQuickItem *item = find(objectName);
    if (!item)
        return false;
    // Must come before the centre is worked out, since scrolling moves the item in the scene.
    reveal(item);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    // A tap outside the window reaches nothing; a finger could not make it either.
    if (!QRectF(QPointF(), window()->size()).contains(centre))
        return false;
    QTest::mouseClick(window(), Qt::LeftButton, {}, centre.toPoint());
    settle();
    return true;
}

bool UiDriver::type(const QString &objectName, const QString &text)
{
    QQuickItem *field = find(objectName);
    if (!field)
        return false;
    field->forceActiveFocus();
    field->setProperty("text", QString());
    // Characters go out as Latin-1 key clicks, so the text has to fit in Latin-1. The comparison
    // at the end gives false when the field changed or refused some of them.
    for (const QChar c : text)
        QTest::keyClick(window(), c.toLatin1());
    settle();
    return field->property("text").toString() == text;
}

QImage UiDriver::picture(const QString &objectName) const
{
    QQuickItem *item = find(objectName);
    if (!item)
        return {};
    const QImage window = this->window()->grabWindow();
    // The grabbed image is in device pixels, the item's rectangle in scene units. At a ratio of 2,
    // an item of 100 x 40 at (10, 20) is cut out as 200 x 80 at (20, 40).
    const qreal scale = window.devicePixelRatio();
    const QRectF drawn = item->mapRectToScene({0, 0, item->width(), item->height()});
    return window.copy(QRectF(drawn.topLeft() * scale, drawn.size() * scale).toRect());
}

QColor UiDriver::themeColour(const char *name) const
{
    // The probe is created in the app's own engine, so that its import yields the Theme the app
    // itself uses. If it cannot be created, the result is an invalid colour.
    QQmlComponent probe(m_shell->engine());
    probe.setData("import QtQml\nimport Orvane.Ui\nQtObject { readonly property QtObject theme: "
                  "Theme }",
        QUrl());
    std::unique_ptr<QObject> made(probe.create());
    QObject *theme = made ? made->property("theme").value<QObject *>() : nullptr;
    return theme ? theme->property(name).value<QColor>() : QColor();
}

bool UiDriver::rowReads(int row, const QString &label)
{
    // A reload keeps the rows on screen, looking as they did, while it ignores taps on them:
    // the row is read once the list takes taps again.
    const auto takesTaps = [this] {
        const auto *list = qobject_cast<const KeywordsView *>(app()->navigator()->activeScreen());
        // On any other screen there is no list to wait for, and the label alone decides.
        return !list || list->keywordsList->isEnabled();
    };
    return QTest::qWaitFor(
        [&] {
            return this->label(QStringLiteral("keywordRow_%1").arg(row)) == label && takesTaps();
        },
        8000);
}

bool UiDriver::popUpShown() const
{
    const QList<QQuickItem *> layers = window()->contentItem()->childItems();
    for (const QQuickItem *layer : layers) {
        if (!layer->inherits("QQuickOverlay"))
            continue;
        const QList<QQuickItem *> popUps = layer->childItems();
        if (std::any_of(popUps.cbegin(), popUps.cend(),
                [](const QQuickItem *popUp) { return popUp->isVisible(); }))
            return true;
    }
    return false;
}

bool UiDriver::openMenu(const QString &button, const QString &entry)
{
    return QTest::qWaitFor(
        [&] {
            if (find(entry))
                return true;
            // Taps only while no pop-up is shown, as a second tap could land on the menu that is
            // just opening. The entry is looked for on the next round.
            if (!popUpShown())
                tap(button);
            return false;
        },
        8000);
}

bool UiDriver::waitPopUpGone(int timeoutMs)
{
    return QTest::qWaitFor([&] { return !popUpShown(); }, timeoutMs);
}

bool UiDriver::waitFor(const QString &objectName, int timeoutMs)
{
    return QTest::qWaitFor([&] { return find(objectName) != nullptr; }, timeoutMs);
}

QString UiDriver::text(const QString &objectName) const
{
    QQuickItem *item = find(objectName);
    // A missing item and an empty text both give an empty string; use find() to tell them apart.
    return item ? item->property("text").toString() : QString();
}

QString UiDriver::label(const QString &objectName) const
{
    QQuickItem *item = find(objectName);
    return item ? item->property("label").toString() : QString();
}

bool UiDriver::shoot(const QString &name)
{
    const QString folder = qEnvironmentVariable("ORVANE_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return true;
    settle(300);
    QDir().mkpath(folder);
    const QString scale = QString::number(window()->devicePixelRatio());
    return window()->grabWindow().save(QDir(folder).filePath(name + "@" + scale + "x.png"));
}

void UiDriver::settle(int milliseconds)
{
    QTest::qWait(milliseconds);
    // Objects given to deleteLater() can outlive the wait when no outer event loop gets control
    // back, so their deletion is carried out here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The showcase pages: the frame's screen type and padding, the toast page's cards and calls
// into the toast service, the carousel page's layout, initial item and picture fetches (never
// from the network: local files and loopback ports only).
#include "support/test_main.h"

#include "core/network_picture.h"
#include "core/service_locator.h"
#include "router/app_router.h"
#include "service/toast_service.h"
#include "ui/screen/widget_showcase/carousels_widget_screen.h"
#include "ui/screen/widget_showcase/toasr_widget_screen.h"
#include "ui/screen/widget_showcase/widget/picture_tile.h"
#include "ui/widget/app/screen_top_header.h"
#include "ui/widget/header_card.h"

#include <material/components/carousel.h>
#include <material/material_icons.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

using namespace ostrivane;

namespace {

struct ToastCall {
    QString title;
    ToastType type;
    ToastStyle style;
    bool blur;
};

class RecordingToasts : public ToastService {
public:
    explicit RecordingToasts(AppRouter& router) : ToastService(router) {}
    void showToast(const QString& title, ToastType type, ToastStyle style, bool blur) override
    {
        calls.append({title, type, style, blur});
    }
    QList<ToastCall> calls;
};

// A page inside a window: the content area is `contentWidth`, the window `windowWidth`.
struct Framed {
    QWidget window;
    QWidget* page;
    Framed(QWidget* p, int contentWidth, int windowWidth, int height = 800) : page(p)
    {
        p->setParent(&window);
        window.resize(windowWidth, height);
        p->setGeometry(windowWidth - contentWidth, 0, contentWidth, height);
        window.show();
        QCoreApplication::processEvents();
    }
};

QByteArray pngBytes(QColor colour, QSize size = {64, 40})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestShowcasePages : public QObject {
    Q_OBJECT
private slots:
    void frameFollowsContentWidthAndPadsByWindow_data()
    {
        QTest::addColumn<int>("content");
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("padding");
        QTest::newRow("desktop, wide window") << 1000 << 1700 << int(ScreenType::desktop) << 18.0;
        QTest::newRow("tablet below 1000") << 999 << 1699 << int(ScreenType::tablet) << 12.0;
        QTest::newRow("mobile below 600") << 599 << 599 << int(ScreenType::mobile) << 8.0;
    }
    void frameFollowsContentWidthAndPadsByWindow()
    {
        QFETCH(int, content);
        QFETCH(int, window);
        QFETCH(int, type);
        QFETCH(double, padding);
        auto* page = new ToasrWidgetScreen;
        Framed f(page, content, window);
        QCOMPARE(int(page->screenType()), type);
        QCOMPARE(page->pagePadding(), padding);
        QCOMPARE(page->topHeader()->title(), QStringLiteral("Toast Widget"));
        QCOMPARE(page->topHeader()->breadcrumb() == nullptr, type == int(ScreenType::mobile));
        // The window alone changes: the padding follows it, the screen type stays.
        f.window.resize(window >= 1700 ? 1699 : 1700, 800);
        QCoreApplication::processEvents();
        QCOMPARE(page->pagePadding(), window >= 1700 ? 12.0 : 18.0);
        QCOMPARE(int(page->screenType()), type);
    }

    void toastCardsTitlesAndLayout()
    {
        auto* page = new ToasrWidgetScreen;
        Framed f(page, 1000, 1280);
        const auto cards = page->body()->cards();
        QCOMPARE(cards.size(), 3);
        QCOMPARE(cards[0]->title(), QStringLiteral("Simple Toast"));
        QCOMPARE(cards[1]->title(), QStringLiteral("Light Background Toast"));
        QCOMPARE(cards[2]->title(), QStringLiteral("Blur background tost"));
        auto at = [&](QWidget* w) { return QRect(w->mapTo(page, QPoint(0, 0)), w->size()); };
        QCOMPARE(at(cards[0]).top(), at(cards[1]).top());
        QVERIFY(at(cards[0]).right() < at(cards[1]).left());
        QVERIFY(at(cards[2]).top() > at(cards[0]).bottom());
        QVERIFY(std::abs(at(cards[2]).width() - at(cards[0]).width()) <= 1);
        QVERIFY(at(cards[2]).width() < page->width() / 2);

        page->setGeometry(f.window.width() - 999, 0, 999, 800);
        QCoreApplication::processEvents();
        QVERIFY(at(cards[1]).top() > at(cards[0]).bottom());
        QVERIFY(at(cards[2]).top() > at(cards[1]).bottom());
        QCOMPARE(at(cards[0]).width(), at(cards[2]).width());
        QVERIFY(at(cards[0]).width() > page->width() * 3 / 4);
    }

    void toastTilesCallTheService()
    {
        serviceLocator().reset();
        AppRouter router;
        auto& fake = serviceLocator().registerSingleton<ToastService>(std::make_unique<RecordingToasts>(router));
        auto& calls = static_cast<RecordingToasts&>(fake).calls;
        {
            auto* page = new ToasrWidgetScreen;
            Framed f(page, 1000, 1280);
            const auto tiles = page->body()->tiles();
            QCOMPARE(tiles.size(), 12);
            for (auto* tile : tiles)
                QVERIFY2(tile->hasPicture(), qPrintable(tile->resource()));
            // Simple / flat / blur, each success, info, warning, error.
            const ToastStyle styles[] = {ToastStyle::fillColored, ToastStyle::flatColored, ToastStyle::flat};
            const ToastType types[] = {ToastType::success, ToastType::info, ToastType::warning, ToastType::error};
            for (int i = 0; i < 12; ++i) {
                QTest::mouseClick(tiles[i], Qt::LeftButton, {}, tiles[i]->rect().center());
                QCOMPARE(calls.size(), i + 1);
                QCOMPARE(calls.last().title, QStringLiteral("Component updates available."));
                QCOMPARE(calls.last().type, types[i % 4]);
                QCOMPARE(calls.last().style, styles[i / 4]);
                QCOMPARE(calls.last().blur, i >= 8);
            }
            // Every tap adds one more toast; the keyboard taps too.
            tiles[5]->setFocus();
            QTest::keyClick(tiles[5], Qt::Key_Space);
            QCOMPARE(calls.size(), 13);
            QCOMPARE(calls.last().type, ToastType::info);
            QCOMPARE(calls.last().style, ToastStyle::flatColored);
            QVERIFY(!calls.last().blur);
        }
        serviceLocator().reset();
        // With no service registered a tap does nothing instead of failing.
        auto* page = new ToasrWidgetScreen;
        Framed f(page, 1000, 1280);
        QTest::mouseClick(page->body()->tiles()[0], Qt::LeftButton);
    }

    void carouselPageLayoutAndInitialItem()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("content_based_color_scheme_2.png")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pngBytes(Qt::darkCyan));
        file.close();
        QFile junk(dir.filePath(QStringLiteral("content_based_color_scheme_3.png")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a picture at all");
        junk.close();

        QNetworkAccessManager manager;
        const QUrl base = QUrl::fromLocalFile(dir.path());
        auto* page = new CarouselsWidgetScreen(&manager, base);
        Framed f(page, 1000, 1280, 800);
        auto* body = page->body();
        QCOMPARE(page->topHeader()->title(), QStringLiteral("Carousels Widget"));
        QCOMPARE(body->card()->title(), QStringLiteral("Carousels Widget"));
        QCOMPARE(body->card()->elevation(), 2.0);

        auto* hero = body->heroCarousel();
        QCOMPARE(hero->count(), 6);
        QCOMPARE(hero->currentItem(), 1);
        auto* large = qobject_cast<HeroLayoutCard*>(hero->item(1));
        QCOMPARE(large->title(), QStringLiteral("Through the Pane"));
        QCOMPARE(large->subtitle(), QStringLiteral("Sponsored | Season 1 Now Streaming"));
        QCOMPARE(large->pictureUrl(), pictureAddress(base, QStringLiteral("content_based_color_scheme_2.png")));
        QCOMPARE(hero->itemRect(1).width(), hero->width() * 7.0 / 9.0);
        QCOMPARE(hero->height(), 400);
        QCOMPARE(large->pictureWidth(), 1280 * 7.0 / 8.0);
        // The one sound picture arrives; the junk and the missing ones leave their items empty.
        QTRY_COMPARE(body->loader()->pending(), 0);
        QCOMPARE(body->loader()->requestsStarted(), 6);
        QVERIFY(large->hasPicture());
        for (int i : {0, 2, 3, 4, 5})
            QVERIFY(!qobject_cast<HeroLayoutCard*>(hero->item(i))->hasPicture());

        f.window.resize(1280, 600);
        QCoreApplication::processEvents();
        QCOMPARE(hero->height(), 300);

        QCOMPARE(body->stripCarousel()->count(), 20);
        QCOMPARE(body->stripCarousel()->height(), 50);
        QCOMPARE(body->stripCarousel()->flexWeights(), (QList<int>{1, 2, 3, 2, 1}));
        QVERIFY(!body->stripCarousel()->consumeMaxWeight());
        QCOMPARE(body->deviceCarousel()->count(), 8);
        QCOMPARE(body->deviceCarousel()->flexWeights(), (QList<int>{3, 3, 3, 2, 1}));
        QVERIFY(!body->deviceCarousel()->consumeMaxWeight());
        QCOMPARE(cardInfoLabel(CardInfo::more), QString());
        QCOMPARE(cardInfoBackground(CardInfo::more), QColor(0xE3, 0xDF, 0xD8));
        QCOMPARE(cardInfoLabel(CardInfo::camera), QStringLiteral("Cameras"));
        if (material::MaterialIcons::ensureFont()) {
            for (int i = 0; i < 8; ++i)
                QVERIFY2(material::MaterialIcons::hasIcon(cardInfoIcon(CardInfo(i))), qPrintable(cardInfoIcon(CardInfo(i))));
        }

        auto* uncontained = body->uncontainedCarousel();
        QCOMPARE(uncontained->count(), 20);
        QVERIFY(!uncontained->isWeighted());
        for (int i = 0; i < 20; ++i)
            QCOMPARE(qobject_cast<UncontainedLayoutCard*>(uncontained->item(i))->label(), QStringLiteral("Show %1").arg(i));
        QCOMPARE(uncontained->itemRect(0).width(), 330.0);
        QCOMPARE(carouselSwatch(18), carouselSwatch(0));
        QCOMPARE(carouselSwatch(17), QColor(0x60, 0x7D, 0x8B));
    }

    void unreachablePicturesNeverBlock()
    {
        // A refused port: every request fails at once, the texts stay, nothing is retried.
        quint16 closedPort = 0;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            closedPort = probe.serverPort();
        }
        {
            QNetworkAccessManager manager;
            auto* page = new CarouselsWidgetScreen(&manager, QUrl(QStringLiteral("http://127.0.0.1:%1/pictures/").arg(closedPort)));
            Framed f(page, 1000, 1280);
            auto* body = page->body();
            QTRY_COMPARE(body->loader()->pending(), 0);
            QCOMPARE(body->loader()->requestsStarted(), 6);
            for (int i = 0; i < 6; ++i) {
                auto* item = qobject_cast<HeroLayoutCard*>(body->heroCarousel()->item(i));
                QVERIFY(!item->hasPicture());
                QVERIFY(!item->title().isEmpty());
            }
            QVERIFY(!page->grab().isNull());
        }

        // A server that accepts and never answers: exactly six connections, the page is built
        // and painted meanwhile, and closing it with the requests in flight touches nothing.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        int connections = 0;
        QList<QTcpSocket*> held;
        connect(&silent, &QTcpServer::newConnection, &silent, [&] {
            while (QTcpSocket* s = silent.nextPendingConnection()) {
                ++connections;
                held.append(s);
            }
        });
        QNetworkAccessManager manager;
        QElapsedTimer built;
        built.start();
        auto* page = new CarouselsWidgetScreen(&manager, QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort())));
        auto f = std::make_unique<Framed>(page, 1000, 1280);
        QVERIFY(!page->grab().isNull());
        QVERIFY(built.elapsed() < NetworkPictureLoader::timeoutMs);
        QTRY_COMPARE(connections, 6);
        QTest::qWait(200);
        QCOMPARE(connections, 6);
        QCOMPARE(page->body()->loader()->pending(), 6);
        f.reset();
        QTest::qWait(50);
        qDeleteAll(held);
    }

    void pictureDecodingIsBounded()
    {
        QVERIFY(!NetworkPictureLoader::decode(pngBytes(Qt::red)).isNull());
        QVERIFY(NetworkPictureLoader::decode(QByteArray()).isNull());
        QVERIFY(NetworkPictureLoader::decode(QByteArray("\x89PNG\r\n\x1a\n garbage", 18)).isNull());
        // Larger than the edge limit: refused before any pixel memory is taken.
        QVERIFY(NetworkPictureLoader::decode(pngBytes(Qt::red, {NetworkPictureLoader::maxEdge + 1, 1})).isNull());
        QCOMPARE(pictureAddress(QUrl(QStringLiteral("https://example.org/a")), QStringLiteral("b.png")),
                 QUrl(QStringLiteral("https://example.org/a/b.png")));
        QCOMPARE(pictureAddress(QUrl(QStringLiteral("qrc:/images/")), QStringLiteral("b.png")),
                 QUrl(QStringLiteral("qrc:/images/b.png")));
    }
};

OSTRIVANE_TEST_MAIN(TestShowcasePages)
#include "test_showcase_pages.moc"

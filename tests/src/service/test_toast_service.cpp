// ToastService: real toasts in the layer over the router's view, each type and style reaching
// the layer, the refusal without a window, and a recording fake in the service's place.
#include "support/test_main.h"

#include "router/app_router.h"
#include "service/toast_service.h"

#include <material/components/toast.h>
#include <registry/service_registry.h>

#include <QVBoxLayout>

using namespace ostrivane;

namespace {

// Keeps the arguments of each call and never calls the base method, so it needs no window or
// layer. It inherits the constructors and therefore still takes a router.
class RecordingToasts : public ToastService {
public:
    using ToastService::ToastService;
    struct Call {
        QString title;
        ToastType type;
        ToastStyle style;
        bool blur;
    };
    QList<Call> calls;
    // Declares no default arguments, so a short call must go through a ToastService reference,
    // which supplies the base's defaults.
    void showToast(const QString& title, ToastType type, ToastStyle style, bool blur) override
    {
        calls.append({title, type, style, blur});
    }
};

} // namespace

class TestToastService : public QObject {
    Q_OBJECT

private slots:
    // Three calls with the title alone must end up in one layer that belongs to the window, not to
    // the router's view.
    void toastsAppearStackedInTheLayerOverTheRoutersView()
    {
        AppRouter router;
        QWidget holder;
        holder.resize(800, 600);
        auto* layout = new QVBoxLayout(&holder);
        layout->addWidget(router.view());
        holder.show();
        ToastService toasts(router);
        for (int i = 0; i < 3; ++i)
            toasts.showToast(QStringLiteral("Component updates available."));
        material::ToastLayer* layer = material::ToastLayer::on(&holder);
        QVERIFY(layer);
        QCOMPARE(layer->toasts().size(), 3);
        // Shows what the defaults come to: success, fillColored and no blur.
        const material::Toast* first = layer->toasts().front();
        QCOMPARE(first->kind(), material::ToastKind::success);
        QCOMPARE(first->look(), material::ToastLook::fillColored);
        QVERIFY(!first->blursBehind());
        // The layer keeps clear of the window's bottom edge and is centred across its width.
        QVERIFY(layer->geometry().bottom() < holder.height());
        QCOMPARE(layer->geometry().center().x(), holder.rect().center().x());
    }

    // The enumerations travel as int, so no metatype has to be declared for them. The rows leave
    // out fillColored, which the test above covers as the default.
    void everyTypeAndStyleReachesTheLayer_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("look");
        using K = material::ToastKind;
        using L = material::ToastLook;
        QTest::newRow("info, flatColored") << int(ToastType::info) << int(ToastStyle::flatColored) << int(K::info) << int(L::flatColored);
        QTest::newRow("warning, flat") << int(ToastType::warning) << int(ToastStyle::flat) << int(K::warning) << int(L::flat);
        QTest::newRow("error, minimal") << int(ToastType::error) << int(ToastStyle::minimal) << int(K::error) << int(L::minimal);
        QTest::newRow("success, simple") << int(ToastType::success) << int(ToastStyle::simple) << int(K::success) << int(L::simple);
    }
    void everyTypeAndStyleReachesTheLayer()
    {
        QFETCH(int, type);
        QFETCH(int, style);
        QFETCH(int, kind);
        QFETCH(int, look);
        AppRouter router;
        QWidget holder;
        (new QVBoxLayout(&holder))->addWidget(router.view());
        // The service is a temporary and gone after this statement; the toast stays because the
        // layer holds it. Blur is set to true, the opposite of the default.
        ToastService(router).showToast(QStringLiteral("t"), ToastType(type), ToastStyle(style), true);
        const material::Toast* toast = material::ToastLayer::on(&holder)->toasts().front();
        QCOMPARE(int(toast->kind()), kind);
        QCOMPARE(int(toast->look()), look);
        QVERIFY(toast->blursBehind());
    }

    void withoutAWindowTheToastIsRefusedWithOneLine()
    {
        AppRouter router;
        router.view();  // a view that no window holds
        // The text must match exactly, and the test also fails if the message never comes.
        QTest::ignoreMessage(QtWarningMsg, "ToastService: the router's view is in no window; toast \"Saved\" not shown");
        ToastService(router).showToast(QStringLiteral("Saved"));
    }

    void aRecordingFakeTakesTheServicesPlace()
    {
        registry::ServiceRegistry services;
        // Registered first because the fake is built with a reference to it.
        auto& router = services.registerSingleton(std::make_unique<AppRouter>());
        // Naming ToastService as the type files the fake under the base, which is where
        // get<ToastService>() looks. The cast back is valid because the object really is a
        // RecordingToasts.
        auto& fake = static_cast<RecordingToasts&>(
            services.registerSingleton<ToastService>(std::make_unique<RecordingToasts>(router)));
        // Callers see only the base type, so the first call below takes its three missing
        // arguments from ToastService.
        ToastService& toasts = services.get<ToastService>();
        toasts.showToast(QStringLiteral("Component updates available."));
        toasts.showToast(QStringLiteral("Oops"), ToastType::error, ToastStyle::flat, true);
        QCOMPARE(fake.calls.size(), 2);
        QCOMPARE(fake.calls[0].title, QStringLiteral("Component updates available."));
        QCOMPARE(fake.calls[0].type, ToastType::success);
        QCOMPARE(fake.calls[0].style, ToastStyle::fillColored);
        QVERIFY(!fake.calls[0].blur);
        QCOMPARE(fake.calls[1].type, ToastType::error);
        QVERIFY(fake.calls[1].blur);
        // The place is already taken by the fake, and a second registration throws instead of
        // replacing it.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, services.registerSingleton(std::make_unique<ToastService>(router)));
    }
};

OSTRIVANE_TEST_MAIN(TestToastService)
#include "test_toast_service.moc"

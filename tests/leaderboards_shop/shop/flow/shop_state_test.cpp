/*
 * Runs ShopState inside a real state machine, with fake screens, store, rewards and pictures
 * around it. SetUp builds the shop layer and starts the machine on a menu layer; a test then
 * pushes the shop, steps frames through Frame, Await or Settle, and watches how the state is
 * entered and left. The back trigger, the screens and the status view write to one journal, whose
 * lines the tests count and order. The screens note their remaining handlers when destroyed, so a
 * leaked subscription shows up there. The last tests resolve the layer from a service container
 * instead.
 */
#include "leaderboards_shop/shop/flow/shop_state.h"

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "leaderboards_shop/shop/flow/shop_layer.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/engagement/flow/service_container.h"
#include "sdk/engagement/flow/state_machine/app_state_layer_builder.h"
#include "sdk/engagement/flow/state_machine/app_state_machine.h"
#include "sdk/engagement/pavilion/tasks/extensions.h"
#include "sdk/engagement/pavilion/ui/screen.h"
#include "tests/leaderboards_shop/shop/shop_test_kit.h"
#include "tests/support/engine_test.h"
#include "tests/support/pavilion_test_kit.h"

namespace lexiburst {
namespace {

using engine::LogLevel;
using shop_test::Catalog;
using shop_test::FakePictureProvider;
using shop_test::FakePurchasingManager;
using shop_test::FakeStatusView;
using shop_test::Item;
using shop_test::Journal;
using test::pavilion::FadeSequence;
using test::pavilion::MakeComponentElement;

// Screens that open and close by playing their sequences, and that take
// taps only while interactive, as the game's views do.
class FakeShopScreen : public bfn::pavilion::Screen, public IShopView {
public:
    std::shared_ptr<Journal> journal;
    bfn::flow::AssetSource<IShopSectionView> sectionViewSource;
    bool interactive = true;
    int sortingOrder = 10;
    int sections = 0;

    bfn::flow::AssetSource<IShopSectionView>& SectionViewSource() override { return sectionViewSource; }
    void AddSection(IShopSectionView*) override { ++sections; }
    void ClearSections() override { sections = 0; }
    engine::Task<> OpenAsync() override {
        journal->push_back("shop opens");
        return bfn::pavilion::ScreenExtensions::OpenAsync(*this);
    }
    engine::Task<> CloseAsync() override {
        journal->push_back("shop closes");
        return bfn::pavilion::ScreenExtensions::CloseAsync(*this);
    }
    void SetInteractive(bool value) override { interactive = value; }
    int SortingOrder() const override { return sortingOrder; }
    void SetSortingOrder(int value) override { sortingOrder = value; }

    // A tap while not interactive raises nothing, so tests can tap at any time and still see the
    // state's own gating.
    void TapClose() {
        if (interactive) ClickedClose.Raise();
    }
    // The layer's unloading destroys its views: what is still attached then stays attached.
    void OnDestroy() override {
        // Both events are added up, so the line ends in 0 only when neither has a handler left.
        journal->push_back("shop handlers " + std::to_string(ClickedItem.HandlerCount() + ClickedClose.HandlerCount()));
    }
};

class FakeOverlayScreen : public bfn::pavilion::Screen, public IShopOverlayView {
public:
    std::shared_ptr<Journal> journal;
    bool interactive = true;
    int sortingOrder = 0;

    engine::Task<> OpenAsync() override {
        journal->push_back("overlay opens");
        return bfn::pavilion::ScreenExtensions::OpenAsync(*this);
    }
    engine::Task<> CloseAsync() override {
        journal->push_back("overlay closes");
        return bfn::pavilion::ScreenExtensions::CloseAsync(*this);
    }
    void SetInteractive(bool value) override { interactive = value; }
    // One below the other view: behind a shop at 10 the overlay lands on 9.
    void SortBehind(const bfn::flow::IVisuallySortable& other) override { sortingOrder = other.SortingOrder() - 1; }
    int SortingOrder() const override { return sortingOrder; }
    void SetSortingOrder(int value) override { sortingOrder = value; }

    void Tap() {
        if (interactive) Clicked.Raise();
    }
    void OnDestroy() override { journal->push_back("overlay handlers " + std::to_string(Clicked.HandlerCount())); }
};

class FakeRewardsManager final : public IRewardsManager {
public:
    // Keeps call order and repeats, so consuming a reward twice would show as two entries.
    std::vector<std::int64_t> consumed;
    void ConsumeReward(std::int64_t userRewardId) override { consumed.push_back(userRewardId); }
};

// A state with nothing to show, under the shop layer.
class MenuState final : public bfn::flow::AppState {
public:
    engine::Task<> Enter() override { co_return; }
    engine::Task<> Exit() override { co_return; }
};

// Puts the layer built by ShopLayerBuilder on a machine that already runs a menu layer. The
// journal outlives the screens, so it is what the tests read once the layer has been left and its
// views are destroyed.
class ShopStateTest : public test::EngineTest {
protected:
    void SetUp() override {
        shop = MakeComponentElement<FakeShopScreen>("Shop", {{"closed", "opened"}});
        overlay = MakeComponentElement<FakeOverlayScreen>("Overlay", {{"closed", "opened"}});
        for (bfn::pavilion::Screen* screen : {static_cast<bfn::pavilion::Screen*>(shop.component),
                                              static_cast<bfn::pavilion::Screen*>(overlay.component)}) {
            screen->opened = FadeSequence("opened", 0.1f);
            screen->closed = FadeSequence("closed", 0.1f);
            screen->Initialize();
        }
        shop.component->journal = journal;
        shop.component->sectionViewSource.Asset = templates.section;
        shop.component->sectionViewSource.Guid = "section-view";
        overlay.component->journal = journal;
        status = engine::SceneObject::Create("Status")->AddComponent<FakeStatusView>();
        status->journal = journal;
        // Objects of the scene: each source hands out the very one.
        sources.ShopViewSource->Asset = shop.component;
        sources.StatusViewSource->Asset = status;
        sources.OverlayViewSource->Asset = overlay.component;

        layer = ShopLayerBuilder::Build(sources, store, rewards, nullptr, pictures);
        // The initial state's first connection holds the trigger that leaves the layer. Listening
        // to Fired counts each firing, including one that no longer changes the layer.
        back = layer->Connections().at(layer->InitialState()).at(0)->Trigger();
        back->Fired.Add([this] { journal->push_back("back"); });
        // The menu layer lies below the shop, so there is a layer to return to when the shop is
        // left.
        machine.AddLayers({bfn::flow::AppStateLayerBuilder::New(std::make_shared<MenuState>(), "Menu").Build()});
        Await(machine.Start());
    }

    // Ticks the state machine and then the engine. StepFrame alone would leave the machine
    // standing, so the tests here wait through this method.
    void Frame() {
        machine.Tick(1.0f / 60.0f);
        StepFrame();
    }
    // Gives up after 200 frames. The ASSERT leaves this method only, so the calling test goes on
    // after a failure.
    template <typename T>
    void Await(engine::Task<T> task) {
        for (int i = 0; i < 200 && !task.IsCompleted(); ++i) Frame();
        ASSERT_TRUE(task.IsCompleted());
    }
    // Runs at least two frames, because a trigger that has just fired may not have started its
    // transition yet, then goes on until none is in progress or 200 frames are reached.
    void Settle() {
        for (int i = 0; i < 200 && (machine.IsTransitionInProgress() || i < 2); ++i) Frame();
    }
    bool InShop() const { return machine.CurrentLayer() == layer; }
    // After the layer was left, and its views with it.
    void ExpectNoHandlerAttached() const {
        // A count of exactly one also proves that the screen was destroyed. The rewards manager
        // belongs to the fixture and outlives the layer, so its handlers are counted directly.
        EXPECT_EQ(Count("shop handlers 0"), 1);
        EXPECT_EQ(Count("overlay handlers 0"), 1);
        EXPECT_EQ(rewards->RewardReceived.HandlerCount(), 0u);
    }
    int Count(const std::string& line) const { return static_cast<int>(std::count(journal->begin(), journal->end(), line)); }

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    shop_test::ViewTemplates templates{journal};
    test::pavilion::ComponentElement<FakeShopScreen> shop;
    test::pavilion::ComponentElement<FakeOverlayScreen> overlay;
    FakeStatusView* status = nullptr;
    ShopViewSources sources;
    std::shared_ptr<FakePurchasingManager> store = std::make_shared<FakePurchasingManager>();
    std::shared_ptr<FakeRewardsManager> rewards = std::make_shared<FakeRewardsManager>();
    std::shared_ptr<FakePictureProvider> pictures = std::make_shared<FakePictureProvider>();
    std::shared_ptr<bfn::flow::AppStateLayer> layer;
    std::shared_ptr<bfn::flow::AppStateTrigger> back;
    // Members are destroyed in reverse order, so the machine goes first, while the journal and the
    // fakes it reaches still exist.
    bfn::flow::AppStateMachine machine;
};

TEST_F(ShopStateTest, OnlyThePlayOnSectionShowsTheMessageThenGoesBackWithoutOpeningTheShop) {
    // The shop leaves play_on out, so this catalogue has nothing to show.
    store->shop = Catalog({{"play_on", {Item(1)}}});
    Await(machine.AddAndPushLayer(layer));
    Settle();
    EXPECT_EQ(Count("status 210"), 1);
    EXPECT_EQ(Count("back"), 1);
    const auto message = std::find(journal->begin(), journal->end(), "status 210");
    EXPECT_LT(message, std::find(journal->begin(), journal->end(), "back"));
    EXPECT_EQ(Count("shop opens"), 0);
    EXPECT_FALSE(InShop());
    ExpectNoHandlerAttached();
}

TEST_F(ShopStateTest, LeavingDuringThePopulationCancelsItAndAttachesNothing) {
    store->shop = Catalog({{"Coins", {Item(1), Item(2)}}});
    // Holds the first picture fetch, which keeps the state waiting in the middle of the
    // population.
    pictures->holdFetch = 1;
    const engine::Task<> push = machine.AddAndPushLayer(layer);
    for (int i = 0; i < 100 && pictures->fetches == 0; ++i) Frame();
    ASSERT_EQ(pictures->fetches, 1);
    EXPECT_FALSE(overlay.component->interactive);
    EXPECT_FALSE(shop.component->interactive);
    overlay.component->Tap();  // not interactive yet: nothing
    EXPECT_EQ(Count("back"), 0);

    // Leaves through the trigger itself, since both screens still ignore taps.
    back->Fire();
    Settle();
    EXPECT_FALSE(InShop());
    // The held fetch returns after the layer was left. The cancelled population then fires back a
    // second time, which must not bring the shop back or open it.
    pictures->held.SetResult(pictures->picture);
    Await(push);
    Settle();

    EXPECT_EQ(Count("back"), 2);  // the leaving, then the cancelled population
    EXPECT_EQ(pictures->fetches, 1);
    EXPECT_EQ(Count("status 10"), 0);
    EXPECT_EQ(Count("shop opens"), 0);
    ExpectNoHandlerAttached();
    EXPECT_FALSE(InShop());
}

struct LeaveCase {
    const char* name;
    void (*tap)(FakeShopScreen& shop, FakeOverlayScreen& overlay);
};

// The case's name, so that test listings stay the same from run to run.
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class ShopStateLeaveTest : public ShopStateTest, public testing::WithParamInterface<LeaveCase> {};

TEST_P(ShopStateLeaveTest, AfterEnterATapLeavesTheLayer) {
    // Two sections come in and one is shown, because play_on is filtered out; hence the count of 1
    // below.
    store->shop = Catalog({{"Coins", {Item(1)}}, {"play_on", {Item(2)}}});
    Await(machine.AddAndPushLayer(layer));
    Settle();
    ASSERT_TRUE(InShop());
    EXPECT_EQ(shop.component->sections, 1);
    EXPECT_TRUE(shop.component->interactive);
    EXPECT_TRUE(overlay.component->interactive);
    EXPECT_LT(overlay.component->SortingOrder(), shop.component->SortingOrder());

    // Both ways out must act alike: one back, and each screen closed once.
    GetParam().tap(*shop.component, *overlay.component);
    Settle();
    EXPECT_EQ(Count("back"), 1);
    EXPECT_FALSE(InShop());
    EXPECT_EQ(Count("shop closes"), 1);
    EXPECT_EQ(Count("overlay closes"), 1);
    ExpectNoHandlerAttached();
}

INSTANTIATE_TEST_SUITE_P(
    Taps, ShopStateLeaveTest,
    testing::Values(LeaveCase{"Overlay", [](FakeShopScreen&, FakeOverlayScreen& overlay) { overlay.Tap(); }},
                    LeaveCase{"CloseButton", [](FakeShopScreen& shop, FakeOverlayScreen&) { shop.TapClose(); }}),
    [](const testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

struct RewardCase {
    const char* name;
    std::vector<bfn::liveops::ItemContent> content;
    std::vector<std::string> lines;
};

// The case's name, so that test listings stay the same from run to run.
void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }

class ShopStateRewardTest : public ShopStateTest, public testing::WithParamInterface<RewardCase> {};

TEST_P(ShopStateRewardTest, AGrantIsLoggedAndConsumedOnce) {
    bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Verbose);
    store->shop = Catalog({{"Coins", {Item(1)}}});
    Await(machine.AddAndPushLayer(layer));
    Settle();
    ASSERT_TRUE(InShop());
    // Entering the shop may log too, so the log is emptied and the comparison below sees the
    // grant's lines alone.
    log().Clear();

    // The id does not fit into 32 bits, so a narrowing on the way to ConsumeReward would change
    // it. No frame is stepped after Raise: logging and consuming must happen during the call.
    rewards->RewardReceived.Raise(bfn::liveops::UserReward{9000000000LL, GetParam().content}, "GPA.1234");
    EXPECT_EQ(log().Messages(LogLevel::Info), GetParam().lines);
    EXPECT_EQ(rewards->consumed, (std::vector<std::int64_t>{9000000000LL}));
}

bfn::liveops::ItemContent Content(std::string itemType, std::int32_t quantity) {
    bfn::liveops::ItemContent content;
    content.ItemType = std::move(itemType);
    content.Quantity = quantity;
    return content;
}

// Two contents give three lines: the transaction, 1500 x coins and 1 x no_ads. A grant with no
// content still logs its transaction line and is still consumed.
INSTANTIATE_TEST_SUITE_P(
    Grants, ShopStateRewardTest,
    testing::Values(RewardCase{"TwoContents",
                               {Content("coins", 1500), Content("no_ads", 1)},
                               {"<ShopState> Received reward with Transaction ID GPA.1234.",
                                "<ShopState> Received 1500 x coins.", "<ShopState> Received 1 x no_ads."}},
                    RewardCase{"EmptyContent", {}, {"<ShopState> Received reward with Transaction ID GPA.1234."}}),
    [](const testing::TestParamInfo<RewardCase>& info) { return std::string(info.param.name); });

TEST_F(ShopStateTest, AClickedItemIsLoggedAtVerbose) {
    // The click is logged at the SDK's Verbose level, which must be switched on first. In the
    // engine log the line arrives as Info, so that is the level searched.
    bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Verbose);
    store->shop = Catalog({{"Coins", {Item(7)}}});
    Await(machine.AddAndPushLayer(layer));
    Settle();
    shop.component->ClickedItem.Raise(Item(7));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "<ShopState> Clicked item: Catalog Product ID 7, Product ID: 1007."));
}

class QuietTickableService final : public bfn::ITickableService {
public:
    engine::NewSubscription AddSecondElapsedHandler(std::function<void()>) override { return {}; }
    void RemoveSecondElapsedHandler(engine::EventToken) override {}
};

// Starts from an empty container and does without screens or a state machine, since these tests
// build the layer but never enter it.
class ShopStateFlowInstallerTest : public test::EngineTest {
protected:
    void RegisterHost(bool withRewards) {
        container.RegisterInstance<IPurchasingManager>(std::make_shared<FakePurchasingManager>());
        if (withRewards) container.RegisterInstance<IRewardsManager>(std::make_shared<FakeRewardsManager>());
        container.RegisterInstance<bfn::ITickableService>(std::make_shared<QuietTickableService>());
        container.RegisterInstance<IShopItemTextureProvider>(std::make_shared<FakePictureProvider>());
    }
    bfn::flow::ServiceContainer container;
};

TEST_F(ShopStateFlowInstallerTest, InstallThenResolveBuildsOneSharedLayer) {
    RegisterHost(true);
    // The view sources are handed over without assets, so building the layer must not need any
    // view.
    ShopFlowInstaller::Install(container, std::make_shared<ShopViewSources>());
    const std::shared_ptr<ShopLayer> first = container.Resolve<ShopLayer>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(container.Resolve<ShopLayer>(), first);
    EXPECT_EQ(container.Resolve<ShopTrigger>(), container.Resolve<ShopTrigger>());
    const bfn::flow::AppStateLayer& layer = *first->Value();
    EXPECT_EQ(layer.DisplayName(), "Shop Layer");
    const auto& transitions = layer.Connections().at(layer.InitialState());
    // The fixture of the state tests takes its back trigger from index 0, which is right because
    // this exit is the single connection.
    ASSERT_EQ(transitions.size(), 1u);
    EXPECT_TRUE(transitions[0]->IsExit());
    EXPECT_EQ(transitions[0]->Trigger()->DisplayName, "");
}

TEST_F(ShopStateFlowInstallerTest, AMissingRegistrationNamesTheType) {
    RegisterHost(false);
    // Install succeeds with the registration missing; the gap shows when the layer is resolved and
    // its dependencies are looked up.
    ShopFlowInstaller::Install(container, std::make_shared<ShopViewSources>());
    try {
        container.Resolve<ShopLayer>();
        // Reached only if Resolve did not throw; without this line such a run would pass
        // unnoticed, as the catch block would be skipped.
        FAIL() << "resolved without a rewards manager";
    } catch (const bfn::flow::MissingRegistrationException& missing) {
        EXPECT_STREQ(missing.what(), "No registration for type lexiburst::IRewardsManager.");
    }
    // Nothing half-built stays behind: once registered, the layer resolves.
    container.RegisterInstance<IRewardsManager>(std::make_shared<FakeRewardsManager>());
    EXPECT_NE(container.Resolve<ShopLayer>(), nullptr);
}

}  // namespace
}  // namespace lexiburst

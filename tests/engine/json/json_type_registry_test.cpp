/*
 * Round-trips objects held through base-class pointers, using a "$type" name in the JSON to tell
 * the reader which class to build. Two classes derived from one abstract base are registered by
 * name during static initialisation, and the tests write and read them through a record of shared
 * pointers. A third derived class is left out so that writing it fails, and a self-linking record
 * checks that loops are refused. Registrations last for the whole process, so the tests share
 * them.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"

namespace {

using engine::JsonField;
using engine::JsonWriterProfile;

struct Shape {
    virtual ~Shape() = default;
    // Being pure virtual, this keeps Shape itself from being created, so JSON without a "$type"
    // gives the reader nothing it could build.
    virtual double Area() const = 0;
    std::string id;
    static const engine::JsonFieldTable<Shape>& JsonFields() {
        static const auto table = engine::MakeJsonFields<Shape>(JsonField("id", &Shape::id));
        return table;
    }
};

struct Circle : Shape {
    double radius = 1.0;
    double Area() const override { return 3.0 * radius * radius; }
    static const engine::JsonFieldTable<Circle>& JsonFields() {
        // The base table goes first, which is why "id" is written ahead of "radius".
        static const auto table =
            engine::MakeJsonFields<Circle>(Shape::JsonFields(), JsonField("radius", &Circle::radius));
        return table;
    }
};

struct Square : Shape {
    int side = 1;
    double Area() const override { return side * side; }
    static const engine::JsonFieldTable<Square>& JsonFields() {
        static const auto table = engine::MakeJsonFields<Square>(Shape::JsonFields(), JsonField("side", &Square::side));
        return table;
    }
};

struct Unregistered : Shape {
    double Area() const override { return 0; }
    static const engine::JsonFieldTable<Unregistered>& JsonFields() {
        static const auto table = engine::MakeJsonFields<Unregistered>(Shape::JsonFields());
        return table;
    }
};

// These initialisers do the registering; the results are kept so that a test can assert them
// before it relies on the names.
const bool circleRegistered =
    engine::JsonTypeRegistry<Shape>::Register<Circle>("Brightfen.WordGame.Circle, Brightfen.WordGame");
const bool squareRegistered =
    engine::JsonTypeRegistry<Shape>::Register<Square>("Brightfen.WordGame.Square, Brightfen.WordGame");

struct Drawing {
    std::vector<std::shared_ptr<Shape>> shapes;
    std::shared_ptr<Shape> highlight;
    static const engine::JsonFieldTable<Drawing>& JsonFields() {
        static const auto table = engine::MakeJsonFields<Drawing>(JsonField("shapes", &Drawing::shapes),
                                                                  JsonField("highlight", &Drawing::highlight));
        return table;
    }
};

// Holds an owning pointer to its own type, so two nodes can form a loop.
struct Node {
    std::string name;
    std::shared_ptr<Node> next;
    static const engine::JsonFieldTable<Node>& JsonFields() {
        static const auto table =
            engine::MakeJsonFields<Node>(JsonField("name", &Node::name), JsonField("next", &Node::next));
        return table;
    }
};

Drawing MakeDrawing() {
    Drawing drawing;
    auto circle = std::make_shared<Circle>();
    circle->id = "c1";
    circle->radius = 2.5;
    auto square = std::make_shared<Square>();
    square->id = "s1";
    square->side = 3;
    // The null entry and the unset highlight cover a null inside a list and a null member.
    drawing.shapes = {circle, square, nullptr};
    return drawing;
}

TEST(JsonTypeRegistryTest, APolymorphicListRoundTripsWithTypeFirst) {
    ASSERT_TRUE(circleRegistered && squareRegistered);
    const std::string text = engine::ToJsonText(MakeDrawing(), JsonWriterProfile::Game());
    EXPECT_EQ(text,
              "{\"shapes\":[{\"$type\":\"Brightfen.WordGame.Circle, Brightfen.WordGame\",\"id\":\"c1\",\"radius\":2.5},"
              "{\"$type\":\"Brightfen.WordGame.Square, Brightfen.WordGame\",\"id\":\"s1\",\"side\":3},null],"
              "\"highlight\":null}");
    const auto back = engine::FromJsonText<Drawing>(text);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->shapes.size(), 3u);
    // dynamic_cast gives null for the wrong class, so the assertion below both proves the types
    // and guards the dereferences.
    const auto* circle = dynamic_cast<const Circle*>(back->shapes[0].get());
    const auto* square = dynamic_cast<const Square*>(back->shapes[1].get());
    ASSERT_TRUE(circle && square);
    EXPECT_EQ(circle->id, "c1");
    EXPECT_EQ(circle->radius, 2.5);
    EXPECT_EQ(square->side, 3);
    EXPECT_EQ(back->shapes[2], nullptr);
    // Writing the result again must give the same text, which also covers fields not compared one
    // by one.
    EXPECT_EQ(engine::ToJsonText(*back, JsonWriterProfile::Game()), text);
}

TEST(JsonTypeRegistryTest, TheSdkProfileWritesNoTypeNames) {
    // This profile also leaves out the null "highlight" member, but keeps the null list entry, so
    // the list still has three elements.
    EXPECT_EQ(engine::ToJsonText(MakeDrawing(), JsonWriterProfile::Sdk(false)),
              "{\"shapes\":[{\"id\":\"c1\",\"radius\":2.5},{\"id\":\"s1\",\"side\":3},null]}");
}

TEST(JsonTypeRegistryTest, UnknownOrMissingTypesAreClearErrors) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The path in each message leads to the failing value, with an index for list elements. The
    // texts hold Shape's qualified name, so renaming or moving that type changes them.
    const Case cases[] = {
        {R"({"highlight": {"$type": "Brightfen.WordGame.Hexagon, Brightfen.WordGame"}})",
         "at \"highlight\": unknown $type \"Brightfen.WordGame.Hexagon, Brightfen.WordGame\" for "
         "(anonymous namespace)::Shape"},
        {R"({"highlight": {"id": "x"}})", "at \"highlight\": cannot create (anonymous namespace)::Shape without a \"$type\""},
        {R"({"shapes": [{"$type": 5}]})", "at \"shapes[0]\": expected a \"$type\" string, got integer"},
    };
    for (const auto& c : cases) {
        try {
            engine::FromJsonText<Drawing>(c.text);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const engine::JsonError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
    Drawing drawing;
    drawing.highlight = std::make_shared<Unregistered>();
    // Writing must fail too: without a registered name, the text could not say which class to
    // build.
    EXPECT_THROW(engine::ToJsonText(drawing), engine::JsonError);
}

TEST(JsonTypeRegistryTest, RegistrationsAreIdempotentButNeverAmbiguous) {
    // Repeating the same pair succeeds. A second name for Circle, or Circle's name for a second
    // class, throws. The last attempt must not take effect, since another test needs Unregistered
    // to stay without a name.
    EXPECT_TRUE(engine::JsonTypeRegistry<Shape>::Register<Circle>("Brightfen.WordGame.Circle, Brightfen.WordGame"));
    EXPECT_THROW(engine::JsonTypeRegistry<Shape>::Register<Circle>("Other.Circle, Other"), std::logic_error);
    EXPECT_THROW(engine::JsonTypeRegistry<Shape>::Register<Unregistered>("Brightfen.WordGame.Circle, Brightfen.WordGame"),
                 std::logic_error);
}

TEST(JsonTypeRegistryTest, ARecordThatRefersBackToItselfIsRejected) {
    auto a = std::make_shared<Node>();
    auto b = std::make_shared<Node>();
    a->name = "a";
    b->name = "b";
    a->next = b;
    // A chain that ends in null is written normally, so it is the loop made next that causes the
    // refusal.
    EXPECT_EQ(engine::ToJsonText(*a), "{\"name\":\"a\",\"next\":{\"name\":\"b\",\"next\":null}}");
    b->next = a;
    try {
        engine::ToJsonText(a);
        ADD_FAILURE() << "a loop was written";
    } catch (const engine::JsonError& e) {
        // The root is a, "next" is b and "next.next" is a again, so the path names the place where
        // the repeat is met.
        EXPECT_EQ(e.Path(), "next.next");
    }
    b->next = nullptr;  // break the cycle so the nodes are freed
}

}  // namespace

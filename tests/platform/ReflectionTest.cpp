/*
 * Checks that a component's fields and operations can be reached by name. Describe registers the
 * members of Documented with a Describer, and the tests then look up an accessor, pass a Value
 * through it and read the outcome from the accessor or the component. The accessors act on the
 * component itself, so it has to outlive their use.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/Engine.h"
#include "platform/ui/Text.h"
#include "support/SceneFixture.h"

namespace bd {
namespace {

enum class Mode { Off, On };

class Documented : public Component {
    BD_COMPONENT(Documented)
public:
    int count = 0;
    float ratio = 0.1f;
    bool flag = false;
    std::string label;
    Mode mode = Mode::Off;
    std::vector<int> values{1, 2, 3};
    std::vector<GameObject*> locks;
    Text* priceText = nullptr;
    int lastArg = -1;

    // The string is the lookup key and need not match the member's name: values is found only as
    // "Values".
    void Describe(Describer& d) override {
        d.Field("count", count);
        d.Field("ratio", ratio);
        d.Field("flag", flag);
        d.Field("label", label);
        d.Field("mode", mode);
        d.Field("Values", values);
        d.Field("Locks", locks);
        d.Field("priceText", priceText);
        d.Op("Bump", [this] { ++count; });
        d.Op("Pick", [this](int i) { lastArg = i; });
    }
};

TEST(Reflection, FieldsReadAndWriteThroughValues) {
    Documented c;
    Describer d;
    c.Describe(d);
    // Floats read back in their shortest form, not widened noise.
    EXPECT_EQ(ValueToDisplay(d.FindField("ratio")->get()), "0.1");
    struct Case {
        const char* field;
        Value in;
        bool fits;
        const char* shown;
    };
    // The rows run in order on one component, so a refused write must show what an earlier row
    // left: "4.5" is refused and count still reads 42. Range is checked against the field's type,
    // which is why 1e300 does not fit the float while infinity, which a float can hold, does. The
    // enum is written and shown as its number.
    for (const Case& k : std::vector<Case>{
             {"count", Value(std::string("42")), true, "42"},
             {"count", Value(std::string("4.5")), false, "42"},
             {"count", Value(std::string("99999999999")), false, "42"},
             {"ratio", Value(std::string("2.5")), true, "2.5"},
             {"flag", Value(std::string("true")), true, "true"},
             {"flag", Value(std::string("maybe")), false, "true"},
             {"label", Value(std::string("hello world")), true, "hello world"},
             {"mode", Value(std::string("1")), true, "1"},
             {"count", Value(7.0), true, "7"},
             {"count", Value(1e30), false, "7"},
             {"count", Value(std::numeric_limits<double>::quiet_NaN()), false, "7"},
             {"count", Value(-std::numeric_limits<double>::infinity()), false, "7"},
             {"ratio", Value(1e300), false, "2.5"},
             {"ratio", Value(std::numeric_limits<double>::infinity()), true, "inf"},
         }) {
        const FieldAccess* f = d.FindField(k.field);
        ASSERT_NE(f, nullptr) << k.field;
        EXPECT_EQ(f->set(k.in), k.fits) << k.field;
        EXPECT_EQ(ValueToDisplay(f->get()), k.shown) << k.field;
    }
}

TEST(Reflection, ListsAreIndexedAndOperationsTakeConvertedArguments) {
    Documented c;
    Describer d;
    c.Describe(d);
    const FieldAccess* values = d.FindField("Values");
    ASSERT_TRUE(values->IsList());
    EXPECT_EQ(values->size(), 3u);
    EXPECT_TRUE(values->setAt(2, Value(std::string("30"))));
    EXPECT_EQ(c.values[2], 30);
    EXPECT_TRUE(d.FindOperation("Bump")->call(Value()));
    EXPECT_EQ(c.count, 1);
    EXPECT_EQ(d.FindOperation("Pick")->arity, 1);
    // The argument is converted to the parameter's type first: "x" has no reading as an int, so
    // the call reports false, while "7" arrives as 7.
    EXPECT_FALSE(d.FindOperation("Pick")->call(Value(std::string("x"))));
    EXPECT_TRUE(d.FindOperation("Pick")->call(Value(std::string("7"))));
    EXPECT_EQ(c.lastArg, 7);
}

}  // namespace
}  // namespace bd

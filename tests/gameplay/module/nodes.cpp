#include "orvane/gameplay/trees/bt_tree.h"

namespace Game {

using namespace Orvane;
using namespace Orvane::BTKit;

/// Reports each call to the test, which also gives the answers.
template <class Base>
class Traced : public Base {
public:
    using Base::Base;

    void Init(const Values& args) override { ask_ = args.at(0).As<Ask>(); }
    void OnStart() override {
        Base::OnStart();
        ask_(this->name(), "+");
    }
    void OnEnd() override {
        Base::OnEnd();
        ask_(this->name(), "-");
    }
    BTNodeResult OnUpdate() override {
        const auto answer = ask_(this->name(), "?");
        if constexpr (std::same_as<Base, BTNode_Action>) Base::OnUpdate();
        return this->SetResult(answer);
    }

private:
    using Ask = Delegate<BTNodeResult(std::string, std::string)>;

    Ask ask_;
};

struct Check : Traced<BTNode_Condition> {
    using Traced::Traced;
};
ORVANE_REGISTER(Check, GraphNode);

struct Act : Traced<BTNode_Action> {
    using Traced::Traced;
};
ORVANE_REGISTER(Act, GraphNode);

}  // namespace Game

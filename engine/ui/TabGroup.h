#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class Button;
class Node;

// Tabs: each a button and a page. Pressing a tab's button (or SwitchToTab) shows its page and
// hides the others. A page may hold another tab group; each group keeps its own current tab.
class TabGroup : public Behaviour {
  public:
    int startTab = 0;
    // With the tab switched to.
    Event<int> onTabChanged;

    // Adds a tab and returns its number; its button's click switches to it.
    int AddTab(Button& button, Node* page);
    // Shows tab n; an n out of range is ignored. Switching to the current tab changes nothing.
    void SwitchToTab(int n);
    // -1 before the first switch.
    int CurrentTab() const { return current; }
    bool IsSelected(int n) const { return n == current; }
    int TabCount() const { return static_cast<int>(tabs.size()); }
    std::vector<Button*> TabButtons() const;
    Node* Page(int n) const;
    // The tab whose button is on `buttonNode`, or -1.
    int TabOf(const Node& buttonNode) const;
    // Whether `buttonNode` is the button of the current tab of a tab group at or above it.
    static bool IsTabButtonSelected(const Node& buttonNode);

    void Start() override;

  private:
    struct Tab {
        Ref<Button> button;
        Ref<Node> page;
    };
    std::vector<Tab> tabs;
    int current = -1;
};

}  // namespace engine

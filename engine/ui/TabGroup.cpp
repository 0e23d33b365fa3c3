/*
 * Keeps one page of a set active, chosen by a click or by code. Tabs are only appended, so a tab's
 * number is its index in `tabs`. Clicks and Start go through SwitchToTab, which sets `current`,
 * then the pages, then tells listeners.
 */
#include "engine/ui/TabGroup.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"

namespace engine {

int TabGroup::AddTab(Button& button, Node* page) {
    const int n = static_cast<int>(tabs.size());
    tabs.push_back({&button, page});
    // The button may outlive this group, so the handler checks the life token before it touches
    // `this`.
    button.onClick.Add([this, n, life = LifeToken()] {
        if (!life.expired()) {
            SwitchToTab(n);
        }
    });
    // Until the first switch `current` is -1, so a page added by then starts hidden.
    if (page) {
        page->SetActive(n == current);
    }
    return n;
}

void TabGroup::SwitchToTab(int n) {
    if (n < 0 || n >= TabCount()) {
        LOG_WARNING(TabGroup, "{} has no tab {}", node().name, n);
        return;
    }
    if (n == current) {
        return;
    }
    current = n;
    for (int i = 0; i < TabCount(); ++i) {
        if (Node* page = tabs[i].page.Get()) {
            page->SetActive(i == n);
        }
    }
    onTabChanged.Invoke(n);
}

std::vector<Button*> TabGroup::TabButtons() const {
    std::vector<Button*> buttons;
    for (const Tab& tab : tabs) {
        buttons.push_back(tab.button.Get());
    }
    return buttons;
}

Node* TabGroup::Page(int n) const {
    return n >= 0 && n < TabCount() ? tabs[n].page.Get() : nullptr;
}

int TabGroup::TabOf(const Node& buttonNode) const {
    for (int i = 0; i < TabCount(); ++i) {
        if (const Button* button = tabs[i].button.Get(); button && &button->node() == &buttonNode) {
            return i;
        }
    }
    return -1;
}

bool TabGroup::IsTabButtonSelected(const Node& buttonNode) {
    // Climbs from the button's own node, so the nearest group owning it answers.
    for (const Node* at = &buttonNode; at; at = at->parent()) {
        for (const TabGroup* group : at->GetComponents<TabGroup>()) {
            if (int n = group->TabOf(buttonNode); n >= 0) {
                return group->IsSelected(n);
            }
        }
    }
    return false;
}

void TabGroup::Start() {
    // A switch made before Start wins over `startTab`.
    if (current < 0 && !tabs.empty()) {
        SwitchToTab(startTab);
    }
}

}  // namespace engine

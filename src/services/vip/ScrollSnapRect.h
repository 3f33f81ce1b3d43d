/// Turns the scroll view on its object into pages: the content's children are laid out at equal steps, and a drag or a
/// flick glides to one of them. The current page is full size and the others smaller.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Pointer.h"

namespace q7 {

class Button;
class ScrollView;

class ScrollSnapRect : public Component, public DragHandler {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnBeginDrag(const DragInfo& drag) override;
    void OnEndDrag(const DragInfo& drag) override;

    /// Both clamp the index.
    void SetPage(int index);
    void LerpToPage(int index);
    void NextScreen() { LerpToPage(_currentPage + 1); }
    void PreviousScreen() { LerpToPage(_currentPage - 1); }
    int GetNearestPage() const;

    int startingPage = 0;
    /// Hears the current page on every frame of a glide.
    Delegate<int> m_SnapCallback;

private:
    void SetPagePositions();
    void InitPageSelection() const;
    void UpdateSizePage();
    /// False if there are no pages.
    bool MakeCurrent(int index);
    Vec2 ContentPosition() const;

    /// A flick is quicker than this many unscaled seconds, and longer than this many pixels but shorter than a page.
    float fastSwipeThresholdTime = 0.3f;
    float fastSwipeThresholdDistance = 100;
    float decelerationRate = 10;
    /// These may be absent.
    Ref<Button> prevButton, nextButton;
    Ref<SceneObject> pageSelectionIcons;
    Sprite unselectedPage, selectedPage;

    Ref<ScrollView> _scrollRectComponent;
    Ref<SceneObject> _container;
    bool _horizontal = true;
    float _fastSwipeThresholdMaxLimit = 0;
    /// Where the content stands to show each page.
    std::vector<Vec2> _pagePositions;
    int _currentPage = 0;
    bool _lerp = false;
    float _timeStamp = 0;
    Vec2 _startPosition{0};
};

}  // namespace q7

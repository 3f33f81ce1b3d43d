/*
 * Moves a scroll view's content from page to page. The first frame places the children and records
 * the content position that shows each; from then on a page is an index into that list. A drag
 * stops the glide, its end picks a page, and OnFrame eases the content there and tells the
 * callback. _lerp is set only when there are pages, so OnFrame may index the list unchecked.
 */
#include "services/vip/ScrollSnapRect.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace q7 {
namespace {

constexpr int kPageWidth = 250;
constexpr int kFirstPageOffset = 750;
constexpr float kSettleDistance = 0.25f;
constexpr float kOtherPageScale = 0.7f;

}  // namespace

void ScrollSnapRect::Describe(Fields& fields) {
    fields("startingPage", startingPage);
    fields("fastSwipeThresholdTime", fastSwipeThresholdTime);
    fields("fastSwipeThresholdDistance", fastSwipeThresholdDistance);
    fields("decelerationRate", decelerationRate);
    fields("prevButton", prevButton);
    fields("nextButton", nextButton);
    fields("pageSelectionIcons", pageSelectionIcons);
    fields("unselectedPage", unselectedPage);
    fields("selectedPage", selectedPage);
}

void ScrollSnapRect::OnFirstFrame() {
    _scrollRectComponent = GetComponent<ScrollView>();
    _container = _scrollRectComponent->content;
    // Equal means both directions are on or both are off; _horizontal then keeps its default,
    // true.
    if (_scrollRectComponent->horizontal == _scrollRectComponent->vertical) {
        Log::Warning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
    } else {
        _horizontal = _scrollRectComponent->horizontal;
    }
    // The positions come first, because SetPage does nothing while the list is empty. The sizes
    // come last, once the current page is known.
    SetPagePositions();
    SetPage(startingPage);
    InitPageSelection();
    if (prevButton) prevButton->clicked.Add({this, &ScrollSnapRect::PreviousScreen});
    if (nextButton) nextButton->clicked.Add({this, &ScrollSnapRect::NextScreen});
    UpdateSizePage();
}

void ScrollSnapRect::SetPagePositions() {
    // Sideways the step is fixed; upright it is the height of this object. Positions are appended
    // below, so a second call would list the pages twice.
    const int step = _horizontal ? kPageWidth : static_cast<int>(Self().Rect().Size().y);
    const int length = _container->ChildCount() * step;
    _fastSwipeThresholdMaxLimit = static_cast<float>(step);
    _container->Rect().SetSizeDelta(_horizontal ? Vec2(length, 0) : Vec2(0, length));
    for (int i = 0; i < _container->ChildCount(); ++i) {
        // Ten children sideways make a length of 2500: the first stands at 750 - 1250 = -500, the
        // next at -250. Three upright at a step of 400 stand at 400, 0 and -400.
        const Vec2 place =
            _horizontal ? Vec2(kFirstPageOffset - length / 2 + i * step, 0) : Vec2(0, length / 2 - step / 2 - i * step);
        _container->Child(i)->Rect().SetAnchoredPosition(place);
        // To show a child the content moves the opposite way: a child at -500 needs the content at
        // 500.
        _pagePositions.push_back(-place);
    }
}

void ScrollSnapRect::InitPageSelection() const {
    if (!pageSelectionIcons) return;
    if (!unselectedPage || !selectedPage || pageSelectionIcons->ChildCount() != _container->ChildCount()) {
        return Log::Warning("Different count of pages and selection icons - will not show page selection");
    }
    for (const Ref<SceneObject>& icon : pageSelectionIcons->Children()) {
        if (!icon->GetComponent<Image>()) {
            Log::Error("Page selection icon at position {} is missing Image component", icon->SiblingIndex());
        }
    }
}

void ScrollSnapRect::OnFrame() {
    if (!_lerp) return;
    const Vec2 target = _pagePositions[_currentPage];
    // At a rate of 10, a frame of 0.05 s covers half of what is left. The cap stops a frame longer
    // than 0.1 s from overshooting.
    Vec2 position = Lerp(ContentPosition(), target, std::min(decelerationRate * Time::Delta(), 1.0f));
    // Easing alone only creeps closer, so the last bit is jumped. The velocity is cleared so that
    // the scroll view does not carry the content on.
    if (glm::distance(position, target) < kSettleDistance) {
        position = target;
        _lerp = false;
        _scrollRectComponent->velocity = Vec2(0);
    }
    _container->Rect().SetAnchoredPosition(position);
    UpdateSizePage();
    m_SnapCallback(_currentPage);
}

void ScrollSnapRect::UpdateSizePage() {
    for (int i = 0; i < _container->ChildCount(); ++i) {
        _container->Child(i)->SetLocalScale(Vec3(i == _currentPage ? 1 : kOtherPageScale));
    }
}

bool ScrollSnapRect::MakeCurrent(int index) {
    if (_pagePositions.empty()) return false;
    // With ten pages, -1 becomes 0 and 10 becomes 9, so the next and previous calls need no check
    // of their own.
    _currentPage = std::clamp(index, 0, static_cast<int>(_pagePositions.size()) - 1);
    return true;
}

void ScrollSnapRect::SetPage(int index) {
    if (MakeCurrent(index)) _container->Rect().SetAnchoredPosition(_pagePositions[_currentPage]);
}

void ScrollSnapRect::LerpToPage(int index) {
    _lerp = MakeCurrent(index);
}

int ScrollSnapRect::GetNearestPage() const {
    if (_pagePositions.empty()) return _currentPage;
    const auto distance = [here = ContentPosition()](Vec2 page) { return glm::distance(page, here); };
    // Of two pages equally near, the earlier one wins.
    return static_cast<int>(std::ranges::min_element(_pagePositions, {}, distance) - _pagePositions.begin());
}

Vec2 ScrollSnapRect::ContentPosition() const {
    return _container->Rect().AnchoredPosition();
}

void ScrollSnapRect::OnBeginDrag(const DragInfo& /*drag*/) {
    _lerp = false;
    _timeStamp = Time::UnscaledNow();
    _startPosition = ContentPosition();
}

void ScrollSnapRect::OnEndDrag(const DragInfo& /*drag*/) {
    const Vec2 moved = ContentPosition() - _startPosition;
    // Positive means towards the next page: content dragged left loses x, and content dragged up
    // gains y.
    const float forward = _horizontal ? -moved.x : moved.y;
    const bool isFlick = Time::UnscaledNow() - _timeStamp < fastSwipeThresholdTime &&
                         std::abs(forward) > fastSwipeThresholdDistance &&
                         std::abs(forward) < _fastSwipeThresholdMaxLimit;
    // From page 3, a quick move of 120 to the left goes to page 4 even though page 3 is still the
    // nearest. A slow or a long drag settles on whichever page is nearest.
    LerpToPage(isFlick ? _currentPage + (forward > 0 ? 1 : -1) : GetNearestPage());
}

}  // namespace q7

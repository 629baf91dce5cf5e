/*
 * Keeps a platform text field inside a GUI window and passes the generic text operations on to it.
 * Create builds the window first, because the field is added to the window's layer node. Size and
 * font setters end in RefreshPosition, which works from the window's size. The operations test the
 * field before using it, so they can be called when none was made.
 */
#include "gui/editbox/EditBox.h"

#include "core/system/OS.h"

using platform::Size;
using platform::TextField;

namespace {

const char* const kPlaceholder = "Input Here";
constexpr float kFontSize = 20;
constexpr float kFieldWidth = 200, kFieldHeight = 100;

}  // namespace

qn_CGUIEditBox::~qn_CGUIEditBox() = default;

bool qn_CGUIEditBox::Create(uint32_t id, int type) {
    if (!qn_CGUIWindow::Create(id, type)) return false;
    textField = TextField::create(kPlaceholder, "", kFontSize);
    if (!textField) return false;
    textField->ignoreContentAdaptWithSize(false);
    textField->setLineBreakWithoutSpaces(true);
    textField->setContentSize(Size(kFieldWidth, kFieldHeight));
    textField->setTextHorizontalAlignment(TextField::HAlign::Left);
    textField->setTextVerticalAlignment(TextField::VAlign::Top);
    layerNode->addChild(textField.get());
    return true;
}

void qn_CGUIEditBox::Destroy() {
    // Let go before the base class destroys the window, whose node is the field's parent.
    DropNode(textField);
    qn_CGUIWindow::Destroy();
}

void qn_CGUIEditBox::RefreshPosition() {
    if (textField) textField->setPosition(GetWidth() / 2, GetHeight() / 2);
}

void qn_CGUIEditBox::SetWidth(float w) {
    // The height is read back from the field, so the two size setters work in either order:
    // SetWidth(300) on a new box gives 300 x 100.
    if (textField) textField->setContentSize(Size(w, textField->getContentSize().height));
    qn_CGUIWindow::SetWidth(w);
    // Has to follow the base setter, since the centre comes from GetWidth: a width of 300 puts the
    // field at x = 150.
    RefreshPosition();
}

void qn_CGUIEditBox::SetHeight(float h) {
    if (textField) textField->setContentSize(Size(textField->getContentSize().width, h));
    qn_CGUIWindow::SetHeight(h);
    RefreshPosition();
}

void qn_CGUIEditBox::SetFont(const std::string& fontFile, int size) {
    if (!textField) return;
    textField->setFontName(OS_GetResourceFilePath(fontFile.c_str()));
    textField->setFontSize(static_cast<float>(size));
    RefreshPosition();
}

void qn_CGUIEditBox::SetText(const std::string& text) {
    if (textField) textField->setString(text);
}

void qn_CGUIEditBox::SetTextHorizonAlign(int align) {
    if (!textField) return;
    textField->setTextHorizontalAlignment(align == 1   ? TextField::HAlign::Center
                                          : align == 2 ? TextField::HAlign::Right
                                                       : TextField::HAlign::Left);
}

void qn_CGUIEditBox::SetTextVerticalAlign(int align) {
    if (!textField) return;
    textField->setTextVerticalAlignment(align == 1   ? TextField::VAlign::Center
                                        : align == 2 ? TextField::VAlign::Bottom
                                                     : TextField::VAlign::Top);
}

#include "app/command_table.h"

#include "app/editor.h"
#include "app/overlay_commands.h"
#include "core/arithmetic.h"
#include "core/wheel_radius.h"
#include "resources/builtin.h"
#include "screen/screen.h"

#include <functional>
#include <vector>

namespace korvane {
namespace {

using Action = std::function<void(Editor&)>;

struct NamedCommand {
    std::string_view name;
    Action action;
};

// One pixel of one value of one wheel, then the marks are repainted.
Action Nudge(int wheel, int dx, int dy, int dr)
{
    return [=](Editor& editor) {
        EditState& state = editor.State();
        if (!state.wheelCirclesExist)
            return;
        editor.StartChange();
        state.wheelX[wheel] = WrappingAdd(state.wheelX[wheel], dx);
        state.wheelY[wheel] = WrappingAdd(state.wheelY[wheel], dy);
        state.wheelRadius[wheel] = NudgedRadius(state.wheelRadius[wheel], dr);
        editor.RedrawWheelOutlines();
    };
}

Action Lower(int level)
{
    return [=](Editor& editor) {
        ChooseLowering(editor.State(), level);
        editor.RenderComposite();
    };
}

Action LargerRims(int inches)
{
    return [=](Editor& editor) {
        EnlargeRims(editor.State(), inches);
        editor.RenderComposite();
    };
}

// Accepted when rimSizeInches - 1 > limit, a signed comparison.
Action BrakeDisc(double diameter, int limit)
{
    return [=](Editor& editor) {
        EditState& state = editor.State();
        if (!(state.rimSizeInches - 1 > limit)) {
            editor.Desk().ShowNotice(MakeNotice(NoticeKind::brakeDiscTooLarge, state.languageCode));
            return;
        }
        state.brakeDiscDiameter = diameter;
        state.activeLayer = layerRims;
        editor.RenderComposite();
    };
}

Action CaliperPair(int first, int second)
{
    return [=](Editor& editor) {
        EditState& state = editor.State();
        state.brakeBitmapA = first;
        state.brakeBitmapB = second;
        state.activeLayer = layerRims;
        editor.RenderComposite();
    };
}

Action StickerColourCommand(int colour)
{
    return [=](Editor& editor) {
        EditState& state = editor.State();
        state.activeLayer = layerSticker;
        state.stickerColour = colour;
        editor.RenderComposite();
    };
}

using FieldsOf = OverlayFields (*)(EditState&);

// Every overlay adjustment marks the layer adjusted and makes it active.
Action Adjust(FieldsOf fields, int layer, std::function<void(EditState&, OverlayFields)> change)
{
    return [=](Editor& editor) {
        EditState& state = editor.State();
        OverlayFields overlay = fields(state);
        change(state, overlay);
        overlay.adjusted = 1;
        state.activeLayer = layer;
        editor.RenderComposite();
    };
}

Action Resize(FieldsOf fields, int layer, int delta)
{
    return Adjust(fields, layer, [=](EditState&, OverlayFields overlay) { ResizeOverlay(overlay, delta); });
}

Action Move(FieldsOf fields, int layer, int dx, int dy)
{
    return Adjust(fields, layer, [=](EditState&, OverlayFields overlay) {
        overlay.pos.x = WrappingAdd(overlay.pos.x, dx);
        overlay.pos.y = WrappingAdd(overlay.pos.y, dy);
    });
}

Action Mirror(FieldsOf fields, int layer, void (*mirror)(EditState&))
{
    return Adjust(fields, layer, [=](EditState& state, OverlayFields) { mirror(state); });
}

const std::vector<NamedCommand>& Commands()
{
    static const std::vector<NamedCommand> commands = {
        // Workflow and pages.
        {"open", [](Editor& e) { e.OpenPhoto(); }},
        {"save", [](Editor& e) { e.SavePictureAs(); }},
        {"detect", [](Editor& e) { e.DetectWheels(); }},
        {"detect_end", [](Editor& e) { e.EndDetection(); }},
        {"dialog_taille", [](Editor& e) { e.ChooseRimSize(RimSizeVariant::french); }},
        {"dialog_taille_en", [](Editor& e) { e.ChooseRimSize(RimSizeVariant::english); }},
        {"avant_apres", [](Editor& e) { ToggleBeforeAfter(e.ScreenState()); }},
        {"reset",
         [](Editor& e) {
             e.StartChange();
             ResetEdits(e.ScreenState());
         }},
        {"sepia", [](Editor& e) { e.ApplySepia(); }},
        {"undo", [](Editor& e) { e.Undo(); }},
        {"redo", [](Editor& e) { e.Redo(); }},
        {"french",
         [](Editor& e) {
             e.State().languageCode = languageFrench;
             ShowStartPages(e.ScreenState());
         }},
        {"english",
         [](Editor& e) {
             e.State().languageCode = languageEnglish;
             ShowStartPages(e.ScreenState());
         }},
        {"connexion",
         [](Editor& e) {
             EditState& state = e.State();
             if (state.uiState != uiNoPhoto)
                 state.uiState = uiWheelsConfirmed;
             state.activeLayer = layerNone;
             RefreshScreen(e.ScreenState());
         }},
        {"pzbqs",
         [](Editor& e) {
             Restart(e.ScreenState());
             e.State().uiState = uiAfterReset;
         }},
        {"car_up", [](Editor&) {}},
        // Not one of the site's first 78: the way on when detection fails.
        {"wheels_by_hand", [](Editor& e) { e.PlaceWheelsByHand(); }},
        // Wheel adjustment, one pixel at a time.
        {"left_up", Nudge(0, 0, 1, 0)},
        {"left_down", Nudge(0, 0, -1, 0)},
        {"left_plus", Nudge(0, 0, 0, 1)},
        {"left_moins", Nudge(0, 0, 0, -1)},
        {"left_left", Nudge(0, -1, 0, 0)},
        {"left_right", Nudge(0, 1, 0, 0)},
        {"right_up", Nudge(1, 0, 1, 0)},
        {"right_down", Nudge(1, 0, -1, 0)},
        {"right_plus", Nudge(1, 0, 0, 1)},
        {"right_moins", Nudge(1, 0, 0, -1)},
        {"right_left", Nudge(1, -1, 0, 0)},
        {"right_right", Nudge(1, 1, 0, 0)},
        // Lowering and larger rims.
        {"car_down30", Lower(1)},
        {"car_down40", Lower(2)},
        {"car_down50", Lower(3)},
        {"car_down60", Lower(4)},
        {"wheel_up1", LargerRims(1)},
        {"wheel_up2", LargerRims(2)},
        {"wheel_up3", LargerRims(3)},
        // Brake discs and calipers.
        {"d280", BrakeDisc(280, 11)},
        {"d290", BrakeDisc(290, 11)},
        {"d300", BrakeDisc(300, 11)},
        {"d310", BrakeDisc(310, 12)},
        {"d320", BrakeDisc(320, 12)},
        {"d330", BrakeDisc(330, 12)},
        {"d340", BrakeDisc(340, 13)},
        {"d350", BrakeDisc(350, 13)},
        {"d360", BrakeDisc(360, 14)},
        {"d370", BrakeDisc(370, 14)},
        {"d380", BrakeDisc(380, 14)},
        {"disque_rouge", CaliperPair(brakeRedFirst, brakeRedSecond)},
        {"disque_jaune", CaliperPair(brakeYellowFirst, brakeYellowSecond)},
        {"disque_bleu", CaliperPair(brakeBlueFirst, brakeBlueSecond)},
        {"disque_noir", CaliperPair(brakeBlackFirst, brakeBlackSecond)},
        {"inversion_disque",
         [](Editor& e) {
             EditState& state = e.State();
             state.caliperSwapped = !state.caliperSwapped;
             state.activeLayer = layerRims;
             e.RenderComposite();
         }},
        // Sticker colours.
        {"color_black", StickerColourCommand(colourBlack)},
        {"color_white", StickerColourCommand(colourWhite)},
        {"color_blue", StickerColourCommand(colourBlue)},
        {"color_red", StickerColourCommand(colourRed)},
        {"color_green", StickerColourCommand(colourGreen)},
        {"color_yellow", StickerColourCommand(colourYellow)},
        {"color_cyan", StickerColourCommand(colourCyan)},
        {"color_magenta", StickerColourCommand(colourMagenta)},
        // Overlay adjustment; moves are two pixels.
        {"stick_plus", Resize(StickerFields, layerSticker, 10)},
        {"stick_moins", Resize(StickerFields, layerSticker, -10)},
        {"stick_up", Move(StickerFields, layerSticker, 0, 2)},
        {"stick_down", Move(StickerFields, layerSticker, 0, -2)},
        {"stick_left", Move(StickerFields, layerSticker, -2, 0)},
        {"stick_right", Move(StickerFields, layerSticker, 2, 0)},
        {"stick_reverse", Mirror(StickerFields, layerSticker, MirrorSticker)},
        {"trappe_plus", Resize(FlapFields, layerFlap, 5)},
        {"trappe_moins", Resize(FlapFields, layerFlap, -2)},
        {"trappe_up", Move(FlapFields, layerFlap, 0, 2)},
        {"trappe_down", Move(FlapFields, layerFlap, 0, -2)},
        {"trappe_left", Move(FlapFields, layerFlap, -2, 0)},
        {"trappe_right", Move(FlapFields, layerFlap, 2, 0)},
        {"trappe_reverse", Mirror(FlapFields, layerFlap, MirrorFlap)},
        {"antenne_plus", Resize(AntennaFields, layerAntenna, 5)},
        {"antenne_moins", Resize(AntennaFields, layerAntenna, -5)},
        {"antenne_up", Move(AntennaFields, layerAntenna, 0, 2)},
        {"antenne_down", Move(AntennaFields, layerAntenna, 0, -2)},
        {"antenne_left", Move(AntennaFields, layerAntenna, -2, 0)},
        {"antenne_right", Move(AntennaFields, layerAntenna, 2, 0)},
        {"antenne_reverse", Mirror(AntennaFields, layerAntenna, MirrorAntenna)},
    };
    return commands;
}

}  // namespace

bool RunNamedCommand(Editor& editor, const std::string& command)
{
    for (const NamedCommand& named : Commands()) {
        if (named.name == command) {
            named.action(editor);
            return true;
        }
    }
    return false;
}

std::string_view CommandName(int index)
{
    return Commands().at(static_cast<size_t>(index)).name;
}

int CommandCount()
{
    return static_cast<int>(Commands().size());
}

}  // namespace korvane

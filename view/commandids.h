#pragma once

namespace stavon {

// Command identifiers of the menus, the accelerators, the tool bar and the context menu.
// Every QAction of the program carries its identifier in QAction::data().
enum CommandId : int {
    ID_APP_ABOUT_BOX = 40001,
    ID_VIEW_BEAM = 40002,
    ID_VIEW_SHEAR = 40003,
    ID_VIEW_MOMENT = 40004,
    ID_VIEW_DISPLACEMENT = 40005,
    ID_VIEW_VALUES = 40006,
    ID_EDIT_PROPERTIES = 40007,
    ID_EDIT_DELETE = 40008,
    ID_CREATE_HINGED = 40009,
    ID_CREATE_FIXED = 40010,
    ID_CREATE_POINT_LOAD = 40011,
    ID_CREATE_DISTRIBUTED_LOAD = 40012,
    ID_CREATE_ROLLER = 40015,
    ID_VIEW_RESULTS = 40016,
    ID_FILE_EXPORT = 40017,
    ID_CREATE_SPRING = 40018,
    ID_CREATE_HINGE = 40019,
    ID_CREATE_VARYING_LOAD = 40020,
    ID_CREATE_POINT_MOMENT = 40021,
    ID_EDIT_BEAM_LENGTH = 40022,
    ID_VIEW_UNITS = 40040,
    ID_VIEW_DIMENSIONS = 40041,
    ID_VIEW_DEFLECTION_LIMITS = 40045,
    ID_EDIT_COPY = 57634,

    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_MRU_FILE1 = 57616,  // the recent files take 57616 to 57619
    ID_EDIT_UNDO = 57643,
    ID_EDIT_REDO = 57644,
    ID_WINDOW_NEW = 57648,
    ID_WINDOW_ARRANGE = 57649,
    ID_WINDOW_CASCADE = 57650,
    ID_WINDOW_TILE_HORZ = 57651,
    ID_APP_EXIT = 57665,
    ID_HELP_INDEX = 57666,
    ID_VIEW_TOOLBAR = 59392,
};

// Results of a modal dialog.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

}  // namespace stavon

#pragma once

namespace velmora::form {

// The columns of lvPicList, by their index in the list, in the order the list shows them. The
// layout's captions and widths, the rows the intake writes, the path clearing builds from a row,
// the status clearing rewrites and the column a header click sorts by all go by these names: a
// column added or moved is an edit here and its caption in the layout.
enum PicColumn : int {
    kFileNameColumn,  // "文件名": the file name as given, the row's caption
    kStatusColumn,    // "隐私数据": kStatusFound or kStatusNotFound
    kFolderColumn,    // "所在文件夹": the folder with its trailing separator
    kPicColumnCount
};

}  // namespace velmora::form

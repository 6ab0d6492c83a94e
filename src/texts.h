// Every text the tool prints, as the code page 932 bytes it writes.
//
// The bytes are spelled out as escapes so that every compiler produces the
// same output whatever its execution character set; the readable Japanese
// stands beside each line. A literal is split after a \x escape wherever a
// hex digit follows, since the escape would swallow it. Line breaks are CR LF
// here and nowhere else: the standard streams are binary on every platform.
// Texts that take arguments are printf formats, so a literal percent sign is
// written "%%".
#pragma once

inline constexpr char kDatabaseFileName[] = "MONSTERS.DBS";

// Four lines, shown when the percentage is missing; %s is the file name.
inline constexpr char kUsageText[] =
    // モンスターの魔法抵抗値を変更します。
    "\x83\x82\x83\x93\x83X\x83^\x81[\x82\xCC\x96\x82\x96@\x92\xEF\x8DR\x92l\x82\xF0"
    "\x95\xCF\x8DX\x82\xB5\x82\xDC\x82\xB7\x81"
    "B\r\n"
    // %sファイルを書き換えます。
    "%s\x83t\x83@\x83"
    "C\x83\x8B\x82\xF0\x8F\x91\x82\xAB\x8A\xB7\x82\xA6\x82\xDC\x82\xB7\x81"
    "B\r\n"
    // 使用法: kelvaro [0-255]
    "\x8Eg\x97p\x96@: kelvaro [0-255]\r\n"
    // (tab)数値:元の値を100としたときの比率(%)
    "\t\x90\x94\x92l:\x8C\xB3\x82\xCC\x92l\x82\xF0"
    "100\x82\xC6\x82\xB5\x82\xBD\x82\xC6\x82\xAB\x82\xCC\x94\xE4\x97\xA6(%%)\r\n";

// 引数には0-255の数値を指定して下さい。
inline constexpr char kArgumentMessage[] =
    "\x88\xF8\x90\x94\x82\xC9\x82\xCD"
    "0-255\x82\xCC\x90\x94\x92l\x82\xF0\x8Ew\x92\xE8\x82\xB5\x82\xC4\x89\xBA\x82\xB3"
    "\x82\xA2\x81"
    "B\r\n";

// 数値は0-255の範囲で指定して下さい。
inline constexpr char kRangeMessage[] =
    "\x90\x94\x92l\x82\xCD"
    "0-255\x82\xCC\x94\xCD\x88\xCD\x82\xC5\x8Ew\x92\xE8\x82\xB5\x82\xC4\x89\xBA\x82\xB3"
    "\x82\xA2\x81"
    "B\r\n";

// %sの変更に成功しました。
inline constexpr char kSuccessMessage[] =
    "%s\x82\xCC\x95\xCF\x8DX\x82\xC9\x90\xAC\x8C\xF7\x82\xB5\x82\xDC\x82\xB5\x82\xBD\x81"
    "B\r\n";

// %sのオープンに失敗しました。code=%d
inline constexpr char kOpenFailedMessage[] =
    "%s\x82\xCC\x83I\x81[\x83v\x83\x93\x82\xC9\x8E\xB8\x94s\x82\xB5\x82\xDC\x82\xB5\x82\xBD"
    "\x81"
    "Bcode=%d\r\n";

// %sから読み込みに失敗しました。code=%d
inline constexpr char kReadFailedMessage[] =
    "%s\x82\xA9\x82\xE7\x93\xC7\x82\xDD\x8D\x9E\x82\xDD\x82\xC9\x8E\xB8\x94s\x82\xB5\x82\xDC"
    "\x82\xB5\x82\xBD\x81"
    "Bcode=%d\r\n";

// %sへの書き込みに失敗しました。code=%d
inline constexpr char kWriteFailedMessage[] =
    "%s\x82\xD6\x82\xCC\x8F\x91\x82\xAB\x8D\x9E\x82\xDD\x82\xC9\x8E\xB8\x94s\x82\xB5\x82\xDC"
    "\x82\xB5\x82\xBD\x81"
    "Bcode=%d\r\n";

// %sのサイズが大きすぎます。
inline constexpr char kTooLargeMessage[] =
    "%s\x82\xCC\x83T\x83"
    "C\x83Y\x82\xAA\x91\xE5\x82\xAB\x82\xB7\x82\xAC\x82\xDC\x82\xB7\x81"
    "B\r\n";

// One line per monster: the index, then the name as the file has it, then
// the six old values and the six new ones.
inline constexpr char kReportLineStart[] = "%d: ";
inline constexpr char kReportLineValues[] = ": %d/%d/%d/%d/%d/%d->%d/%d/%d/%d/%d/%d\r\n";

// The question before anything is touched: %d is the percentage, %s the file
// name; the last line ends in a space and waits for the answer.
inline constexpr char kPromptText[] =
    // モンスターの魔法抵抗値を%d%に変更します。
    "\x83\x82\x83\x93\x83X\x83^\x81[\x82\xCC\x96\x82\x96@\x92\xEF\x8DR\x92l\x82\xF0"
    "%d%%\x82\xC9\x95\xCF\x8DX\x82\xB5\x82\xDC\x82\xB7\x81"
    "B\r\n"
    // 必ず%sファイルのバックアップを取ってから実行して下さい。
    "\x95K\x82\xB8%s\x83t\x83@\x83"
    "C\x83\x8B\x82\xCC\x83o\x83"
    "b\x83N\x83"
    "A\x83"
    "b\x83v\x82\xF0\x8E\xE6\x82\xC1\x82\xC4\x82\xA9\x82\xE7\x8E\xC0\x8Ds\x82\xB5\x82\xC4"
    "\x89\xBA\x82\xB3\x82\xA2\x81"
    "B\r\n"
    // よろしいですか？(Y/N)
    "\x82\xE6\x82\xEB\x82\xB5\x82\xA2\x82\xC5\x82\xB7\x82\xA9\x81H(Y/N) ";

// Ends the prompt's line and leaves one empty line after any answer.
inline constexpr char kAnswerLineBreaks[] = "\r\n\r\n";

// 中止しました。
inline constexpr char kRefusedMessage[] =
    "\x92\x86\x8E~\x82\xB5\x82\xDC\x82\xB5\x82\xBD\x81"
    "B\r\n";

// コンソールからキーを読み取れないため中止しました。
inline constexpr char kNoConsoleMessage[] =
    "\x83R\x83\x93\x83\\\x81[\x83\x8B\x82\xA9\x82\xE7\x83L\x81[\x82\xF0\x93\xC7\x82\xDD"
    "\x8E\xE6\x82\xEA\x82\xC8\x82\xA2\x82\xBD\x82\xDF\x92\x86\x8E~\x82\xB5\x82\xDC\x82\xB5"
    "\x82\xBD\x81"
    "B\r\n";

// The last lines of a run whose console window closes as the tool ends: an
// empty line, then 何かキーを押すと終了します。
inline constexpr char kPressAnyKeyMessage[] =
    "\r\n\x89\xBD\x82\xA9\x83L\x81[\x82\xF0\x89\x9F\x82\xB7\x82\xC6\x8FI\x97\xB9\x82\xB5\x82\xDC\x82\xB7\x81"
    "B\r\n";

// Every text above, for whatever must hold them all.
inline constexpr const char* kAllTexts[] = {
    kDatabaseFileName, kUsageText,         kArgumentMessage,   kRangeMessage,
    kSuccessMessage,   kOpenFailedMessage, kReadFailedMessage, kWriteFailedMessage,
    kTooLargeMessage,  kReportLineStart,   kReportLineValues,  kPromptText,
    kAnswerLineBreaks, kRefusedMessage,    kNoConsoleMessage,  kPressAnyKeyMessage,
};

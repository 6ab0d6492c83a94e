/*
 * Builds the expected messages in code page 932. Text is written here as UTF-8 and converted by
 * sjis, while line breaks are added as CR LF bytes after conversion.
 */
#include "sjis.h"

std::string line(const std::string& utf8) {
    return sjis(utf8) + "\x0d\x0a";
}

std::string usage() {
    return line("モンスターの魔法抵抗値を変更します。") + line("MONSTERS.DBSファイルを書き換えます。") +
           line("使用法: kelvaro [0-255]") + "\t" + line("数値:元の値を100としたときの比率(%)");
}

std::string success() {
    return line("MONSTERS.DBSの変更に成功しました。");
}

std::string prompt(int percent) {
    return line("モンスターの魔法抵抗値を" + std::to_string(percent) + "%に変更します。") +
           line("必ずMONSTERS.DBSファイルのバックアップを取ってから実行して下さい。") +
           sjis("よろしいですか？(Y/N) ");
}

std::string answeredPrompt(int percent) {
    return prompt(percent) + "\x0d\x0a\x0d\x0a";
}

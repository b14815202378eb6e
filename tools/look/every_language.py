#!/usr/bin/env python3
"""Plays the title screen in every language row through the picker, as a finger would, and saves the title
and the leave dialog of each: title-NN.png and leave-NN.png in the given folder.

    tools/look/every_language.py build/brimlo-drive /tmp/languages
"""
import json
import subprocess
import sys
from pathlib import Path


class Drive:
    def __init__(self, program, data_dir):
        self.process = subprocess.Popen([program, "--data-dir", data_dir, "--language", "en"],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def send(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if not answer["ok"]:
            raise RuntimeError(f"{command}: {answer['error']}")
        return answer

    def tap(self, path):
        point = self.send("get " + path)["object"]["point"]
        if point is None:
            raise RuntimeError(f"{path} cannot be reached")
        self.send(f"down {point[0]} {point[1]}")
        self.send(f"up {point[0]} {point[1]}")


def main():
    program, folder = sys.argv[1], Path(sys.argv[2])
    folder.mkdir(parents=True, exist_ok=True)
    drive = Drive(program, str(folder / "data"))
    drive.send("tick 300")
    buttons = drive.send("find LocBtnMc")["objects"]
    for row, button in enumerate(buttons, start=1):
        drive.tap("root.main.languages.locBox")
        drive.send("tick 3")
        drive.tap(button["path"])
        drive.send("move 640 300")
        drive.send("tick 3")
        drive.send(f"shot {folder / f'title-{row:02}.png'}")
        drive.send("key back")
        drive.send("tick 1")
        drive.send(f"shot {folder / f'leave-{row:02}.png'}")
        dialog = drive.send("find LeaveUi")["objects"][0]["path"]
        drive.tap(dialog + ".leave_ui.leaveui_no")
    errors = drive.send("events")["errors"]
    print(f"{len(buttons)} rows; errors: {errors}")


if __name__ == "__main__":
    main()

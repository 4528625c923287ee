#!/usr/bin/env python3
"""The browser build's copy of the cooked resources, with its pictures and music made smaller.

usage: squeeze-pictures.py SRC DST [SOUND_WORK]
Mirrors the resource tree SRC (a desktop build's cooked tree) into DST. A background (bgs/)
with no transparency is stored as a JPEG (quality 92, full-resolution colour) under its own
name, which SDL_image reads by its content: a soft picture without hard edges, it is a fifth
of the palette PNG and closer to the original (PSNR 45 dB). The other backgrounds are reduced
to a palette of at most 256 colours by pngquant, with its slowest and best search and a
quality floor of 93: soft gradients under everything, they look the same side by side at the
phone's pixel size. The atlases keep every pixel: their stones, glows and glossy highlights
show the dithering at that size. Every PNG is then recompressed without loss by zopflipng
(its exhaustive deflate search: some 8 % below optipng's). The desktop keeps its own
pictures, which its reference shots compare against.
The music (sound/bgm_*.mp3, 128 kbit/s constant for the desktop) is encoded again by lame
as VBR -V 6 (about 82 kbit/s for our tune, still 44.1 kHz stereo), from the cook's levelled
WAV in SOUND_WORK/NAME/level.wav when there is one, else from the MP3 itself. Other files
are copied.
A file already up to date in DST is left alone, and files gone from SRC are removed.
"""
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys
import tempfile

DIRS = ('res', 'bgs', 'nums', 'fonts', 'sound', 'strings')
PNGQUANT = ['--quality=93-100', '--speed', '1', '--strip']
LOSSY = ('bgs',)
JPEG = ['-strip', '-sampling-factor', '4:4:4', '-quality', '92']
LAME = ['--quiet', '-V', '6', '-q', '2']
ZOPFLIPNG = ['-y', '--iterations=5']


def opaque(src):
    # ImageMagick's answer to "does it have an alpha channel": True or False.
    done = subprocess.run(['identify', '-format', '%A', src], capture_output=True, text=True)
    return done.returncode == 0 and done.stdout.strip().lower() == 'false'


def kept_if_smaller(tmp, src, dst):
    if os.path.getsize(tmp) < os.path.getsize(src):
        os.chmod(tmp, 0o644)
        os.replace(tmp, dst)
        return True
    shutil.copyfile(src, dst)
    return False


def made_by(command, src, dst, suffix):
    # Runs command (its output file left as None) into a temporary file beside dst; keeps the
    # result when it is smaller than src, else a copy of src. True when the result was kept.
    fd, tmp = tempfile.mkstemp(dir=os.path.dirname(dst), suffix=suffix)
    os.close(fd)
    try:
        done = subprocess.run([tmp if arg is None else arg for arg in command],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if done.returncode != 0:
            shutil.copyfile(src, dst)
            return False
        return kept_if_smaller(tmp, src, dst)
    finally:
        if os.path.exists(tmp):
            os.unlink(tmp)


def as_jpeg(src, dst):
    return made_by(['convert', src] + JPEG + [None], src, dst, '.jpg')


def music(src, dst, master):
    given = [master] if master and os.path.isfile(master) else ['--mp3input', src]
    return made_by(['lame'] + LAME + given + [None], src, dst, '.mp3')


def squeeze(src, dst):
    return made_by(['pngquant'] + PNGQUANT + ['--force', '--output', None, '--', src], src, dst,
                   '.png')


def recompressed(dst):
    # Lossless: the same pixels, a smaller deflate stream (zopfli's exhaustive search).
    fd, tmp = tempfile.mkstemp(dir=os.path.dirname(dst), suffix='.png')
    os.close(fd)
    try:
        done = subprocess.run(['zopflipng'] + ZOPFLIPNG + [dst, tmp],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if done.returncode == 0 and 0 < os.path.getsize(tmp) < os.path.getsize(dst):
            os.chmod(tmp, 0o644)
            os.replace(tmp, dst)
    finally:
        if os.path.exists(tmp):
            os.unlink(tmp)


def one(top, name, src, dst, master):
    if name.endswith('.png') and top in LOSSY:
        if not (opaque(src) and as_jpeg(src, dst)):
            squeeze(src, dst)
            recompressed(dst)
    elif name.endswith('.png'):
        shutil.copyfile(src, dst)
        recompressed(dst)
    elif top == 'sound' and name.startswith('bgm_') and name.endswith('.mp3'):
        music(src, dst, master)
    else:
        shutil.copyfile(src, dst)


def main():
    if len(sys.argv) not in (3, 4) or not os.path.isdir(sys.argv[1]):
        sys.exit('usage: squeeze-pictures.py SRC DST [SOUND_WORK]')
    for tool in ('pngquant', 'zopflipng', 'convert', 'identify', 'lame'):
        if shutil.which(tool) is None:
            sys.exit(f'squeeze-pictures.py: no {tool}: install it (tools/deps.sh)')
    src_root, dst_root = sys.argv[1], sys.argv[2]
    sound_work = sys.argv[3] if len(sys.argv) == 4 else None
    before = after = 0
    # What each copy was made from, and with which settings: a copy is redone when its
    # source or the settings change. The copies get times of their own, so that the page's
    # link, which packs them, sees them change.
    os.makedirs(dst_root, exist_ok=True)
    record_path = os.path.join(dst_root, '.squeezed.json')
    settings = ' '.join(PNGQUANT + list(LOSSY) + JPEG + LAME + ZOPFLIPNG)
    try:
        with open(record_path) as f:
            record = json.load(f)
        if record.get('settings') != settings:
            record = {}
    except (OSError, ValueError):
        record = {}
    made = record.get('files', {})
    files = {}
    jobs, counted = [], []
    wanted = {os.path.normpath(record_path)}
    for top in DIRS:
        for folder, dirs, names in os.walk(os.path.join(src_root, top)):
            dirs.sort()
            rel_folder = os.path.relpath(folder, src_root)
            os.makedirs(os.path.join(dst_root, rel_folder), exist_ok=True)
            for name in sorted(names):
                src = os.path.join(folder, name)
                rel = os.path.join(rel_folder, name)
                dst = os.path.join(dst_root, rel)
                wanted.add(os.path.normpath(dst))
                info = os.stat(src)
                source = [info.st_size, info.st_mtime_ns]
                if made.get(rel) != source or not os.path.exists(dst):
                    master = None
                    if sound_work:
                        master = os.path.join(sound_work, os.path.splitext(name)[0], 'level.wav')
                    jobs.append((top, name, src, dst, master))
                files[rel] = source
                counted.append((info.st_size, dst))
    # The slow ones (zopflipng, lame) side by side, on at most four cores.
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        list(pool.map(lambda job: one(*job), jobs))
    for size, dst in counted:
        if dst.endswith(('.png', '.mp3', '.wav')):
            before += size
            after += os.path.getsize(dst)
    for folder, _, names in os.walk(dst_root):
        for name in names:
            path = os.path.normpath(os.path.join(folder, name))
            if path not in wanted:
                os.unlink(path)
    with open(record_path, 'w') as f:
        json.dump({'settings': settings, 'files': files}, f)
    print(f'squeeze-pictures: pictures and sounds {before} -> {after} bytes')
    return 0


if __name__ == '__main__':
    sys.exit(main())

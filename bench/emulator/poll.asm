; poll.com: a DOS program that idles as a polling game does, for bench/run to run
; in an emulator: it reads the BIOS tick count and asks for a key, over and over,
; and ends on Esc or after 1300 ticks (about 71 s). Assemble: nasm -f bin -o poll.com
        org 100h
        mov ah, 00h             ; the tick count when it started: CX:DX
        int 1Ah
        mov [start], dx
poll:   mov ah, 01h             ; a key waiting? ZF set when none
        int 16h
        jz .timer
        mov ah, 00h             ; take it; Esc ends the program
        int 16h
        cmp al, 1Bh
        je done
.timer: mov ah, 00h             ; the tick count, as the game reads its timer
        int 1Ah
        sub dx, [start]
        cmp dx, 1300
        jb poll
done:   mov ax, 4C00h
        int 21h
start:  dw 0

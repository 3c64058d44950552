#!/usr/bin/env python3
"""Reads an e-mail the way a mail program does and compares it with what the test expected.

Usage: check_email.py MESSAGE EXPECTED_JSON. The JSON holds "subject", "body", "html",
"from_name", "attachments" (a list of [name, content type]) and "receipt", and may hold
"to_names" (the recipients' display names). Exits 1 with the differences on stderr.
"""
import email
import email.policy
from email.headerregistry import HeaderRegistry
import json
import re
import sys


def main():
    raw = open(sys.argv[1], 'rb').read()
    expected = json.load(open(sys.argv[2], encoding='utf-8'))
    problems = []
    message = email.message_from_bytes(raw, policy=email.policy.default)
    for word in re.findall(rb'=\?[^?]+\?[QqBb]\?[^?]*\?=', raw):
        if len(word) > 75:
            problems.append('encoded word of %d characters' % len(word))
    head = raw.split(b'\r\n\r\n', 1)[0]
    for line in head.split(b'\r\n'):
        if len(line) > 998:
            problems.append('header line of %d characters' % len(line))
    if str(message['subject']) != expected['subject']:
        problems.append('subject %r, expected %r' % (str(message['subject']), expected['subject']))
    if message['from'].addresses[0].display_name != expected['from_name']:
        problems.append('sender name %r' % message['from'].addresses[0].display_name)
    if 'to_names' in expected:
        names = [a.display_name for a in message['to'].addresses]
        if names != expected['to_names']:
            problems.append('recipient names %r' % names)
    for line in head.split(b'\r\n'):
        if expected['receipt'] and line.lower().startswith(b'disposition-notification-to:'):
            value = line.split(b':', 1)[1].decode('ascii').strip()
            name = HeaderRegistry()('to', value).addresses[0].display_name
            if name != expected['from_name']:
                problems.append('read receipt name %r' % name)
    if ('disposition-notification-to' in message) != expected['receipt']:
        problems.append('read receipt header present: %s' % ('disposition-notification-to' in message))
    parts = list(message.iter_parts())
    body = parts[0]
    kind = 'text/html' if expected['html'] else 'text/plain'
    if body.get_content_type() != kind or body.get_content_charset() != 'utf-8':
        problems.append('body %s in %s' % (body.get_content_type(), body.get_content_charset()))
    if body.get_content() != expected['body']:
        problems.append('body %r' % body.get_content()[:200])
    got = [[p.get_filename(), p.get_content_type(), p['content-id'], p.get_content_disposition()]
           for p in parts[1:]]
    want = [[name, kind, '<%s>' % name, 'inline'] for name, kind in expected['attachments']]
    if got != want:
        problems.append('attachments %r, expected %r' % (got, want))
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
